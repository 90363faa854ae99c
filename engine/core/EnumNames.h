#pragma once
// Enums appear in documents by name. A game enum opts in with a specialisation:
//
//   template <> struct EnumNames<CameraViewPosition> {
//       static constexpr std::pair<std::string_view, CameraViewPosition> names[] = {
//           {"FrontView", FrontView}, {"SideView", SideView}, {"RearView", RearView}};
//   };
#include <string_view>
#include <utility>

namespace bw {

template <class E>
struct EnumNames;

}  // namespace bw
