#pragma once
// Where a banner view sits on the screen.
namespace bw {

enum class AdPosition { Top, TopRight, BottomRight };

}  // namespace bw
