// Screens laid out as data: a JSON tree of widgets (rectangles with pictures, texts, buttons,
// masks, scroll views and animations) built under a parent object, so the look can be tuned
// in the data without touching what the screens do. Widgets are found by their names, which
// are unique in a layout; a button's calls name the object they reach and the object they
// pass, and are wired once every object and its behaviour exist: a call to an action that its
// object does not have is refused then, not found out when the button is pressed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/button.h"
#include "platform/engine.h"

namespace ui_layout {

class Layout {
 public:
  // `source` names the data in log lines.
  explicit Layout(std::string source) : source_(std::move(source)) {}

  // Builds the widgets of the document under `parent`, each scroll view with its content. A
  // widget that is wrong is logged and left out with everything under it; false when the
  // document cannot be read at all.
  bool Build(eng::Engine& engine, eng::GameObject& parent, std::string_view json);
  // Names an object made elsewhere, so that calls can reach it.
  void Name(const std::string& name, eng::GameObject& object);
  // The object of that name, or nullptr with an error in the log.
  eng::GameObject* Find(std::string_view name) const;
  template <class T>
  T* Get(std::string_view name) const {
    eng::GameObject* o = Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Wires the buttons' calls, once the behaviours they call have been added. A call that
  // names no object, or an action its object does not have, is logged and left out.
  void Wire();

 private:
  struct PendingCall {
    enum class When { Click, Press, Release };
    eng::Ref<eng::Button> button;
    When when = When::Click;
    std::string to, action, pass;
    int number = 0;
  };
  struct PendingScroll {
    eng::ObjectRef view;
    std::string content;
  };
  friend class Builder;
  void WireCall(eng::Button& button, const PendingCall& call) const;
  void WireScrolls();

  std::string source_;
  std::map<std::string, eng::ObjectRef, std::less<>> named_;
  std::vector<PendingCall> calls_;
  std::vector<PendingScroll> scrolls_;
};

}  // namespace ui_layout
