/* Device contexts, drawing objects and drawing. */
#ifndef KV_WINGDI_H
#define KV_WINGDI_H

#include "wintypes.h"

/* In C++ this opens an extern "C" block so the functions below keep unmangled names that match the
   platform library's exports; it must stay paired with the KV_END_DECLS at the end of the header. */
KV_BEGIN_DECLS

/* stock objects */
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

/* pen styles */
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

/* binary raster operations (SetROP2) */
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

/* ternary raster operations (BitBlt) */
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define NOTSRCCOPY 0x00330008
#define PATCOPY 0x00F00021
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

/* polygon fill modes */
#define ALTERNATE 1
#define WINDING 2

/* background modes */
#define TRANSPARENT 1
#define OPAQUE 2

/* region results and combine modes */
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

#define CLR_INVALID 0xFFFFFFFF

/* GetObjectType */
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10

typedef struct tagBITMAP {
    /* Filled by GetObjectA for a bitmap handle. With 4-byte LONGs and an 8-byte pointer, bmBits
       starts at offset 24 after 4 bytes of padding, so the structure is 32 bytes, the size to pass
       to GetObjectA. */
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    /* Bytes in one row of pixels, which can be more than bmWidth * bmBitsPixel / 8 when rows are
       padded, so step between rows by this value and not by the width. */
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

/* lopnWidth is a POINT, but Win32 takes the pen width from its x alone. The structure is 16 bytes:
   style 4, POINT 8, colour 4. */
typedef struct tagLOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
} LOGPEN;

/* On LP64, lbHatch is 8 bytes and starts at offset 8, which makes the structure 16 bytes; lbStyle
   takes the BS_ values below. */
typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH;
/* Brush styles for LOGBRUSH.lbStyle, apart from winuser.h's BS_ button styles that share the
   prefix; BS_HOLLOW is another name for BS_NULL. */
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL

/* ---- device contexts ---- */
KV_API HDC WINAPI CreateCompatibleDC(HDC dc);
KV_API BOOL WINAPI DeleteDC(HDC dc);
/* Returns a number for the saved state, and RestoreDC takes that number to bring the state back;
   in Win32 a negative number counts back from the latest save, -1 being the last one. */
KV_API int WINAPI SaveDC(HDC dc);
KV_API BOOL WINAPI RestoreDC(HDC dc, int saved);

/* ---- objects ---- */
KV_API HGDIOBJ WINAPI GetStockObject(int index);
KV_API HPEN WINAPI CreatePen(int style, int width, COLORREF color);
KV_API HBRUSH WINAPI CreateSolidBrush(COLORREF color);
/* Returns the object of the same kind that was selected before. Keep it and select it back before
   deleting the new object or the DC, because Win32 does not allow an object that is still selected
   into a DC to be deleted. */
KV_API HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ obj);
KV_API BOOL WINAPI DeleteObject(HGDIOBJ obj);
KV_API HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type);
KV_API DWORD WINAPI GetObjectType(HGDIOBJ obj);
/* size is the byte count of buffer, for example sizeof(BITMAP) (32 here) for a bitmap or
   sizeof(LOGPEN) (16) for a pen. */
KV_API int WINAPI GetObjectA(HGDIOBJ obj, int size, LPVOID buffer);
KV_API HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height);
KV_API HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void *bits);
/* For a module's own bitmaps, name is looked up among those registered with KvRegisterBitmap. */
KV_API HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name);

/* ---- attributes ---- */
KV_API int WINAPI SetROP2(HDC dc, int mode);
/* Each Set call returns the previous value, so a caller can save it and put it back later.
   COLORREF is 0x00BBGGRR: RGB(255, 128, 0) gives 0x000080FF. The colour setters return CLR_INVALID
   on failure. */
KV_API int WINAPI GetROP2(HDC dc);
KV_API COLORREF WINAPI SetTextColor(HDC dc, COLORREF color);
KV_API COLORREF WINAPI GetTextColor(HDC dc);
KV_API COLORREF WINAPI SetBkColor(HDC dc, COLORREF color);
KV_API COLORREF WINAPI GetBkColor(HDC dc);
/* mode is TRANSPARENT or OPAQUE; with OPAQUE, the gaps in text cells and dashed lines are filled
   with the background colour. */
KV_API int WINAPI SetBkMode(HDC dc, int mode);
KV_API int WINAPI GetBkMode(HDC dc);
KV_API int WINAPI SetPolyFillMode(HDC dc, int mode);
KV_API int WINAPI GetPolyFillMode(HDC dc);
/* Gives the point last set by MoveToEx or moved by LineTo, and by text output when TA_UPDATECP is
   set. */
KV_API BOOL WINAPI GetCurrentPositionEx(HDC dc, LPPOINT position);

/* ---- text ----
 * Every face name selects the platform's one font family; the height picks
 * the size (negative: character height in pixels, positive: cell height,
 * zero: the size of the 8-point dialog font) and the weight its regular or
 * bold face.  Characters are Windows-1252. */
#define OEM_FIXED_FONT 10
/* More stock font indices for GetStockObject, alongside SYSTEM_FONT and DEFAULT_GUI_FONT; by the
   rule above they all draw with the one font family. */
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16

/* The count includes the terminating zero, so a face name holds at most 31 characters. */
#define LF_FACESIZE 32
/* Five LONGs, eight BYTEs and the face name make 60 bytes with no padding. By the rule above, only
   lfHeight and lfWeight change which font is chosen. */
typedef struct tagLOGFONTA {
    /* For example, -13 asks for characters 13 pixels high, 13 asks for a 13-pixel cell that
       includes internal leading, and 0 asks for the dialog font's size. */
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA;

/* Filled by GetTextMetricsA. In Win32, tmHeight is tmAscent plus tmDescent. Eleven LONGs (44
   bytes) and nine BYTEs make 53 bytes, padded to 56. */
typedef struct tagTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;

/* weights */
#define FW_DONTCARE 0
/* Values for lfWeight and tmWeight; the text rule above maps a weight only to the regular face or
   the bold face. */
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

/* character sets, precisions, qualities, pitch and family */
#define ANSI_CHARSET 0
/* Values for LOGFONTA's byte fields; under the rule above every character set is read as
   Windows-1252. */
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
/* tmPitchAndFamily bits (TMPF_FIXED_PITCH set means variable pitch) */
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

/* SetTextAlign */
#define TA_NOUPDATECP 0
/* TA_CENTER (6) contains TA_RIGHT's bit (2), and TA_BASELINE (24) contains TA_BOTTOM's bit (8), so
   test the horizontal choice with (align & TA_CENTER) == TA_RIGHT or == TA_CENTER, and 0 means
   left. A bare align & TA_RIGHT is also true for centred text. */
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
/* The failure value of SetTextAlign and GetTextAlign; as an unsigned value it cannot be confused
   with any valid combination of TA_ bits. */
#define GDI_ERROR 0xFFFFFFFF

/* ExtTextOutA */
#define ETO_OPAQUE 0x0002
/* ETO_OPAQUE fills rect with the background colour before drawing, and ETO_CLIPPED keeps the text
   inside rect; with neither flag set, rect may be NULL. */
#define ETO_CLIPPED 0x0004

/* DrawTextA */
#define DT_TOP 0x00000000
/* DT_TOP and DT_LEFT are 0, the defaults, so format & DT_LEFT is always false; they apply whenever
   no other horizontal or vertical bit is set. */
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
/* In Win32, DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE. */
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
/* With DT_CALCRECT nothing is drawn: DrawTextA moves rect's right and bottom to fit the text and
   returns its height. */
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000
/* These two sit in the high 16 bits, away from the low bits that hold every other DT_ flag. */
#define DT_HIDEPREFIX 0x00100000
#define DT_PREFIXONLY 0x00200000

KV_API HFONT WINAPI CreateFontIndirectA(const LOGFONTA *font);
KV_API HFONT WINAPI CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                                DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                                DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
KV_API UINT WINAPI SetTextAlign(HDC dc, UINT align);
KV_API UINT WINAPI GetTextAlign(HDC dc);
KV_API BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int count);
/* count is in bytes of text. dx, when not NULL, holds count advances, each the distance from one
   character's origin to the next. */
KV_API BOOL WINAPI ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT *rect, LPCSTR text, UINT count,
                               const INT *dx);
/* DrawTextA belongs with the window system's drawing on Windows; it is kept
 * here with the rest of the text calls. */
KV_API int WINAPI DrawTextA(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format);
/* Both give the width and height that count characters would take in the selected font, without
   drawing. */
KV_API BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, LPSIZE size);
KV_API BOOL WINAPI GetTextExtentPointA(HDC dc, LPCSTR text, int count, LPSIZE size);
KV_API BOOL WINAPI GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
KV_API int WINAPI GetTextFaceA(HDC dc, int size, LPSTR name);
/* ---- end of text ---- */

/* ---- drawing ---- */
KV_API BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT previous);
/* LineTo draws up to its end point but not onto it, then leaves the current position there. In
   Win32, Rectangle and Ellipse exclude the right and bottom edges, so Rectangle(dc, 0, 0, 10, 10)
   covers pixels 0 through 9. */
KV_API BOOL WINAPI LineTo(HDC dc, int x, int y);
KV_API BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom);
KV_API BOOL WINAPI Ellipse(HDC dc, int left, int top, int right, int bottom);
/* Polygon joins the last point back to the first and fills by the DC's fill mode (ALTERNATE or
   WINDING); Polyline leaves the figure open and fills nothing. */
KV_API BOOL WINAPI Polygon(HDC dc, const POINT *points, int count);
KV_API BOOL WINAPI Polyline(HDC dc, const POINT *points, int count);
KV_API COLORREF WINAPI GetPixel(HDC dc, int x, int y);
KV_API COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF color);
/* rop is a ternary code such as SRCCOPY. PatBlt takes only codes that use no source, such as
   PATCOPY, PATINVERT, DSTINVERT, BLACKNESS or WHITENESS. */
KV_API BOOL WINAPI BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
KV_API BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

/* ---- regions ---- */
KV_API HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom);
KV_API HRGN WINAPI CreateRectRgnIndirect(const RECT *rect);
/* dst must already exist and may be the same region as a or b. The result is NULLREGION,
   SIMPLEREGION, COMPLEXREGION or ERROR, and b is not used with RGN_COPY. */
KV_API int WINAPI CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
KV_API BOOL WINAPI SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
KV_API int WINAPI OffsetRgn(HRGN rgn, int dx, int dy);
KV_API int WINAPI GetRgnBox(HRGN rgn, LPRECT rect);
KV_API BOOL WINAPI PtInRegion(HRGN rgn, int x, int y);
KV_API BOOL WINAPI RectInRegion(HRGN rgn, const RECT *rect);
KV_API BOOL WINAPI EqualRgn(HRGN a, HRGN b);
KV_API int WINAPI GetClipBox(HDC dc, LPRECT rect);
/* The application's clip of a DC, in logical coordinates; a null region
 * removes it.  SelectClipRgn copies the region. */
KV_API int WINAPI SelectClipRgn(HDC dc, HRGN rgn);
/* Each narrows the DC's current clip and returns the same region result codes as CombineRgn. */
KV_API int WINAPI IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
KV_API int WINAPI ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);

/* ---- bitmap resources ----
 * Registers bitmap `name` (a string, or MAKEINTRESOURCE) of `module` for
 * LoadBitmapA, from width x height pixels 0x00RRGGBB, row by row from the
 * top.  The pixels are copied.  Registering a name again replaces it. */
KV_API BOOL WINAPI KvRegisterBitmap(HINSTANCE module, LPCSTR name, int width, int height, const DWORD *pixels);

/* Closes the extern "C" block opened by KV_BEGIN_DECLS near the top. */
KV_END_DECLS

#endif
