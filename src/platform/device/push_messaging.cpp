/*
 * Maps each dependency status to the fixed text used for it in logs; the strings are literals, so
 * callers may keep the pointers.
 */
#include "platform/device/push_messaging.h"

namespace platform {

const char* PushStatusName(PushDependencyStatus status) {
  switch (status) {
    case PushDependencyStatus::kAvailable:
      return "Available";
    case PushDependencyStatus::kUnavailableDisabled:
      return "UnavailableDisabled";
    case PushDependencyStatus::kUnavailableInvalid:
      return "UnavailableInvalid";
    case PushDependencyStatus::kUnavailableMissing:
      return "UnavailableMissing";
    case PushDependencyStatus::kUnavailablePermission:
      return "UnavailablePermission";
    case PushDependencyStatus::kUnavailableUpdateRequired:
      return "UnavailableUpdaterequired";
    case PushDependencyStatus::kUnavailableUpdating:
      return "UnavailableUpdating";
    case PushDependencyStatus::kUnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new status lacks a name.
  return "UnavailableOther";
}

}  // namespace platform
