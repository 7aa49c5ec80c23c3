/* Auxiliary-audio services and the driver interface behind them. */
#ifndef KV_MMSYSTEM_H
#define KV_MMSYSTEM_H

#include "kv/wintypes.h"

KV_BEGIN_DECLS

typedef UINT MMRESULT;
typedef UINT MMVERSION;

#define MAXPNAMELEN 32

#define MMSYSERR_BASE 0
#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_BADDEVICEID 2
#define MMSYSERR_NOTENABLED 3
#define MMSYSERR_ALLOCATED 4
#define MMSYSERR_INVALHANDLE 5
#define MMSYSERR_NODRIVER 6
#define MMSYSERR_NOMEM 7
#define MMSYSERR_NOTSUPPORTED 8
#define MMSYSERR_BADERRNUM 9
#define MMSYSERR_INVALFLAG 10
#define MMSYSERR_INVALPARAM 11

/* wTechnology of an auxiliary device */
#define AUXCAPS_CDAUDIO 1
#define AUXCAPS_AUXIN 2
/* dwSupport */
#define AUXCAPS_VOLUME 0x0001
#define AUXCAPS_LRVOLUME 0x0002

typedef struct tagAUXCAPSA {
    WORD wMid;
    WORD wPid;
    MMVERSION vDriverVersion;
    CHAR szPname[MAXPNAMELEN];
    WORD wTechnology;
    WORD wReserved1;
    DWORD dwSupport;
} AUXCAPSA, *PAUXCAPSA, *LPAUXCAPSA;

KV_API UINT WINAPI auxGetNumDevs(void);
KV_API MMRESULT WINAPI auxGetDevCapsA(UINT_PTR deviceId, LPAUXCAPSA caps, UINT size);
KV_API MMRESULT WINAPI auxGetVolume(UINT deviceId, LPDWORD volume);
KV_API MMRESULT WINAPI auxSetVolume(UINT deviceId, DWORD volume);
KV_API MMRESULT WINAPI auxOutMessage(UINT deviceId, UINT msg, DWORD_PTR param1, DWORD_PTR param2);

/* The driver side: every auxiliary driver module exports
 *   DWORD auxMessage(UINT device, UINT msg, DWORD_PTR user, DWORD_PTR param1, DWORD_PTR param2);
 * under that name (extern "C").  Device numbers passed to it are the
 * driver's own, counted from 0. */
typedef DWORD(APIENTRY *AUXMESSAGEPROC)(UINT device, UINT msg, DWORD_PTR user, DWORD_PTR param1, DWORD_PTR param2);

#define AUXDM_GETNUMDEVS 3
#define AUXDM_GETDEVCAPS 4
#define AUXDM_GETVOLUME 5
#define AUXDM_SETVOLUME 6
/* Driver-private messages pass through auxOutMessage unchanged. */
#define DRV_RESERVED 0x0800
#define AUX_DRIVER_PRIVATE_FIRST 0x4000

KV_END_DECLS

#endif
