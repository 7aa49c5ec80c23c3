/*
 * Holds the help text that `kvcard --help` prints: where the card file lives, each command's
 * ranges, the log line formats, the order of `kvcard show` items and the exit statuses.
 */
#include "kvcard/kvcard_usage.h"

namespace kvcard {

// The raw string keeps the layout exactly as written, line breaks and indentation included. It
// starts right after the opening delimiter and ends with a newline, so fputs prints it with no
// leading blank line and a complete last line. Nothing here is generated from the parser,
// FormatCardShow or RunKvcard. Changing a command, a range, a show item or its order, or an exit
// status means editing this text by hand to match.
const char kUsage[] = R"(usage: kvcard COMMAND [ARGUMENTS]

Reads and changes the emulated Korvan 16 card.  The card lives in the file
$KV_CARD, else $XDG_RUNTIME_DIR/korvan16-card, else /tmp/korvan16-card-UID,
created at power-on state when missing.  Changes made here are not driver
messages: they are not logged and never hit the faults.

Numbers are decimal or 0x-hex.  SOURCE is voice, midi, cd, line, master,
mic or speaker.

  show                  print the card, one "name value" item per line
  get REG               print register REG (0-255) as 0xNN
  set REG VALUE         write VALUE (0-255) into register REG
  volume SOURCE         print the source's levels as "L R" (R is 0 for mic
                        and speaker)
  volume SOURCE L [R]   set the levels as a volume call would; R defaults to
                        L; levels 0-31, speaker 0-3; mic and speaker take L
                        only
  unplug                every volume and register exchange fails
  plug                  undo unplug
  fail N                the next N volume and register exchanges fail
  sources all|none|LIST which sources the devices report: all, none, or a
                        comma-separated LIST of SOURCE names
  reset                 back to power-on state; recreates a corrupt file
                        (the path must name a file of yours, or nothing,
                        in a folder where files can be created)
  log [--since SEQ]     the driver's last 256 messages, oldest first, or
                        those after SEQ, one a line: SEQ OP ARGS RESULT
                          SEQ numdevs RESULT
                          SEQ caps DEVICE RESULT
                          SEQ getvol|setvol DEVICE 0xWORDWORD RESULT
                          SEQ read|write 0xREG 0xVALUE RESULT
                          SEQ other DEVICE 0xMESSAGE RESULT
                        RESULT is ok or fail

`kvcard show` prints these items in this order:
  voice.left voice.right midi.left midi.right cd.left cd.right line.left
  line.right     levels 0-31 (registers 0x32-0x39, bits 7-3)
  mic            level 0-31 (register 0x3a, bits 7-3)
  master.left master.right
                 levels 0-31 (registers 0x30, 0x31, bits 7-3)
  speaker        level 0-3 (register 0x3b, bits 7-6)
  treble.left treble.right bass.left bass.right
                 steps 0-15 (registers 0x44-0x47, bits 7-4)
  input-gain.left input-gain.right output-gain.left output-gain.right
                 steps 0-3 (registers 0x3f-0x42, bits 7-6)
  output-switches left-input-switches right-input-switches
                 0xNN (registers 0x3c-0x3e)
  agc            on or off (register 0x43, bit 0 clear: on)
  unplugged      yes or no
  fail-next      exchanges still to fail
  sources        installed sources, comma-separated, or none

A corrupt, truncated or foreign card file is left as it is; every command
but reset says what is wrong.  Meanwhile the driver still installs its seven
devices, all sources reported, but every volume and register exchange fails;
after `kvcard reset` the card answers again, also to programs already running.

Exit status: 0 done, 1 the card cannot be used (the message says why),
2 bad arguments.
)";

}  // namespace kvcard
