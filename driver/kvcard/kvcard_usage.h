#ifndef KV_DRIVER_KVCARD_USAGE_H
#define KV_DRIVER_KVCARD_USAGE_H

namespace kvcard {

// The text of `kvcard --help`.
extern const char kUsage[];

}  // namespace kvcard

#endif
