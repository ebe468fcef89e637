/*
 * Turns a JSON tree into game objects in two stages. For each widget a RecipeReader checks the
 * data and fills a WidgetRecipe, from which Builder makes the object, notes its name in the Layout
 * and goes on to the children. References to other widgets are only queued on the way, since their
 * targets may not exist yet: scroll contents are resolved at the end of Build, button calls in
 * Wire, which the owner runs after adding the behaviours that answer them. A fault costs one
 * widget and its subtree, or one call, and is logged.
 */
#include "scenes/ui_layout.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/animator.h"
#include "platform/log.h"
#include "platform/quoted.h"
#include "platform/scroll_rect.h"
#include "platform/widgets.h"

namespace ui_layout {

using Json = nlohmann::json;

namespace {

// One call of a button as written in the data. An empty `to` leaves the target unset, and `pass`
// is empty, "self" for the button's own object, or the name of another object.
struct Call {
  std::string to, action, pass;
  int number = 0;
};

// One widget as the data describes it, checked before anything is built.
struct WidgetRecipe {
  std::string name;
  eng::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, at, size{100, 100};
  // Unset means that the component or tag is not added at all, which differs from an empty text:
  // "text": "" still makes a Text.
  std::optional<std::string> image, text, tag, animation;
  eng::Color color, textColor;
  float font = 40;
  eng::Text::Align align = eng::Text::Align::Center;
  bool hidden = false, mask = false, wrap = false, keepAnimation = false;
  bool button = false, interactable = true;
  std::vector<Call> click, press, release;
  float pressedScale = 1;
  std::string disabledImage;
  // The name of another widget, resolved only once the whole document is built.
  std::optional<std::string> scrollContent;
  bool horizontal = false;
  float page = 0;
};

// Reads the fields of one widget; the first fault is kept as `error`.
class RecipeReader {
 public:
  // Keeps a reference, so the JSON value must outlive the reader.
  explicit RecipeReader(const Json& j) : j_(j) {}
  std::string error;

  // Reads every field even after a fault, and decides at the end: any recorded error refuses the
  // whole recipe, so no half-read widget gets built. Fields that are absent keep the defaults of
  // WidgetRecipe.
  std::optional<WidgetRecipe> Read() {
    WidgetRecipe s;
    if (!j_.is_object()) return Fail("is not an object");
    // Text is false both for a missing name and for one of the wrong type. In the second case its
    // own message is already recorded, and Fail does not replace it.
    if (!Text("name", s.name) || s.name.empty()) return Fail("has no \"name\"");
    bool stretch = false;
    Flag("stretch", stretch);
    // Handled before "anchor" and "size", so that either can still override it. With the anchors
    // at opposite corners the size counts as a difference from the parent, and zero fills it
    // exactly.
    if (stretch) {
      s.anchorMin = {0, 0};
      s.anchorMax = {1, 1};
      s.size = {0, 0};
    }
    eng::Vec2 anchor;
    // A single point sets both anchors, so the widget keeps its own size whatever the parent's.
    if (Pair("anchor", anchor)) s.anchorMin = s.anchorMax = anchor;
    Pair("pivot", s.pivot);
    Pair("at", s.at);
    Pair("size", s.size);
    Optional("image", s.image);
    Optional("text", s.text);
    Optional("tag", s.tag);
    Optional("animation", s.animation);
    Colour("color", s.color);
    Colour("textColor", s.textColor);
    Number("font", s.font);
    Align(s.align);
    Flag("hidden", s.hidden);
    Flag("mask", s.mask);
    Flag("wrap", s.wrap);
    Flag("keepAnimation", s.keepAnimation);
    if (const Json* children = Field(j_, "children"); children && !children->is_array())
      Wrong("\"children\" must be a list");
    ReadButton(s);
    ReadScroll(s);
    if (!error.empty()) return std::nullopt;
    return s;
  }

 private:
  std::nullopt_t Fail(const std::string& what) {
    Wrong(what);
    return std::nullopt;
  }
  // Keeps the first fault; false, for the readers below.
  bool Wrong(const std::string& what) {
    if (error.empty()) error = what;
    return false;
  }
  static std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }
  // The check for the key comes first because [] on a const JSON object must not be used with a
  // key that is absent. The pointer leads into the document and owns nothing.
  const Json* Field(const Json& j, const char* key) {
    return j.is_object() && j.contains(key) ? &j[key] : nullptr;
  }
  // True only when a text was read; otherwise `out` is untouched. An absent key is no fault, a
  // wrong type is. `in` reads from a nested object, such as a button, in place of the widget.
  bool Text(const char* key, std::string& out, const Json* in = nullptr) {
    const Json* v = Field(in ? *in : j_, key);
    if (!v) return false;
    if (!v->is_string()) return Wrong(Quoted(key) + " must be a text");
    out = v->get<std::string>();
    return true;
  }
  void Optional(const char* key, std::optional<std::string>& out) {
    std::string text;
    if (Text(key, text)) out = text;
  }
  bool Pair(const char* key, eng::Vec2& out) {
    const Json* v = Field(j_, key);
    if (!v) return false;
    // The size is tested before the elements, so a shorter list is never indexed.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
      return Wrong(Quoted(key) + " must be two numbers");
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
  }
  template <class T>
  void Number(const char* key, T& out, const Json* in = nullptr) {
    const Json* v = Field(in ? *in : j_, key);
    if (!v) return;
    if (!v->is_number()) return (void)Wrong(Quoted(key) + " must be a number");
    // A fraction read into an int is cut, not refused: 2.7 becomes 2.
    out = v->get<T>();
  }
  void Flag(const char* key, bool& out, const Json* in = nullptr) {
    const Json* v = Field(in ? *in : j_, key);
    if (!v) return;
    if (!v->is_boolean()) return (void)Wrong(Quoted(key) + " must be true or false");
    out = v->get<bool>();
  }
  // "#rrggbb" or "#rrggbbaa".
  void Colour(const char* key, eng::Color& out) {
    std::string hex;
    if (!Text(key, hex)) return;
    unsigned long value = 0;
    const bool digits =
        hex.size() > 1 && hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (hex[0] != '#' || !digits || (hex.size() != 7 && hex.size() != 9))
      return (void)Wrong(Quoted(key) + " must be #rrggbb or #rrggbbaa");
    // The result needs no check: the digits were verified above, and at most eight of them fit in
    // 32 bits.
    std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    // Six digits get a full alpha byte appended, so both forms end as rrggbbaa. "#ff8000" reads as
    // 0xff8000, becomes 0xff8000ff and gives about 1, 0.5, 0 and 1.
    if (hex.size() == 7) value = (value << 8) | 0xFF;
    auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255; };
    out = {channel(24), channel(16), channel(8), channel(0)};
  }
  void Align(eng::Text::Align& out) {
    std::string align;
    if (!Text("align", align)) return;
    if (align == "left") {
      out = eng::Text::Align::Left;
    } else if (align == "right") {
      out = eng::Text::Align::Right;
    } else if (align != "center") {
      Wrong("\"align\" must be left, center or right");
    }
  }
  void Calls(const Json& button, const char* key, std::vector<Call>& out) {
    const Json* list = Field(button, key);
    if (!list) return;
    if (!list->is_array()) return (void)Wrong(Quoted(key) + " must be a list");
    for (const Json& c : *list) {
      Call call;
      // The first bad call ends the list; the recorded error refuses the whole widget anyway, so
      // the calls read so far are not used.
      if (!c.is_object() || !Text("do", call.action, &c) || call.action.empty())
        return (void)Wrong("a call of " + Quoted(key) + " has no \"do\"");
      Text("to", call.to, &c);
      Text("pass", call.pass, &c);
      Number("number", call.number, &c);
      out.push_back(call);
    }
  }
  void ReadButton(WidgetRecipe& s) {
    const Json* b = Field(j_, "button");
    if (!b) return;
    if (!b->is_object()) return (void)Wrong("\"button\" must be an object");
    // The key alone makes a button: an empty object gives one without calls.
    s.button = true;
    Calls(*b, "click", s.click);
    Calls(*b, "press", s.press);
    Calls(*b, "release", s.release);
    Number("pressedScale", s.pressedScale, b);
    Text("disabledImage", s.disabledImage, b);
    Flag("interactable", s.interactable, b);
  }
  void ReadScroll(WidgetRecipe& s) {
    const Json* v = Field(j_, "scroll");
    if (!v) return;
    std::string content;
    if (!v->is_object() || !Text("content", content, v))
      return (void)Wrong("\"scroll\" must name its \"content\"");
    s.scrollContent = content;
    Flag("horizontal", s.horizontal, v);
    Number("page", s.page, v);
  }

  const Json& j_;
};

}  // namespace

// Builds the tree of widgets, each after checking it.
class Builder {
 public:
  // Widgets nest at most this deep (the menu's nest 5): a deeper tree is a fault in the data,
  // and building it would only exhaust the stack.
  static constexpr int kDeepest = 32;

  Builder(Layout& layout, eng::Engine& engine) : layout_(layout), engine_(engine) {}

  // Makes one widget and then its children, depth first. Every check runs before Make, so a
  // refused widget leaves nothing behind, its children are not visited, and its siblings still get
  // built.
  void Node(const Json& j, eng::GameObject& parent, int depth = 1) {
    RecipeReader reader(j);
    const std::optional<WidgetRecipe> recipe = reader.Read();
    // The name is looked up again, straight from the data, because a failed read returns no recipe
    // and the log line still has to say which widget it means; "?" stands in where there is none.
    const Json* named = j.is_object() && j.contains("name") ? &j["name"] : nullptr;
    const std::string name = named && named->is_string() ? named->get<std::string>() : "?";
    if (!recipe) return Skip(name, reader.error);
    // Top-level widgets count as depth 1, so the 32nd level is still built and the 33rd is
    // refused.
    if (depth > kDeepest)
      return Skip(name, "it lies " + std::to_string(depth) + " widgets deep, deeper than the " +
                            std::to_string(kDeepest) + " a layout may nest");
    // Covers names given through Layout::Name before the build as well as those of earlier
    // widgets.
    if (layout_.named_.count(recipe->name)) return Skip(name, "its name is taken");
    eng::GameObject& o = Make(*recipe, parent);
    if (j.contains("children"))
      for (const Json& child : j["children"]) Node(child, o, depth + 1);
    if (recipe->hidden) o.SetActive(false);
  }

 private:
  void Skip(const std::string& name, const std::string& why) {
    eng::Log::Error(layout_.source_ + ": widget " + eng::Quoted(name) + ": " + why +
                    "; it is left out with what it holds");
  }

  eng::GameObject& Make(const WidgetRecipe& s, eng::GameObject& parent) {
    eng::GameObject& o = engine_.CreateObject(s.name, &parent);
    // Recorded before the children are made, so a descendant that repeats this name is refused.
    layout_.named_[s.name] = &o;
    auto& rect = o.AddComponent<eng::RectTransform>();
    rect.SetAnchorMin(s.anchorMin);
    rect.SetAnchorMax(s.anchorMax);
    rect.SetPivot(s.pivot);
    rect.SetAnchoredPosition(s.at);
    rect.SetSizeDelta(s.size);
    if (s.tag) o.SetTag(*s.tag);
    if (s.image) {
      // "color" tints only the picture; on a widget without "image" it has no effect.
      auto& image = o.AddComponent<eng::Image>();
      image.SetSprite(*s.image);
      image.SetColor(s.color);
    }
    if (s.text) {
      auto& text = o.AddComponent<eng::Text>();
      text.SetText(*s.text);
      text.SetFontSize(s.font);
      text.SetAlign(s.align);
      text.SetColor(s.textColor);
      text.SetWrap(s.wrap);
      text.SetShrinkToFit(!s.wrap);  // one line never overruns its box
    }
    if (s.mask) o.AddComponent<eng::RectMask>();
    if (s.animation)
      o.AddComponent<eng::Animator>().controller = engine_.LoadController(*s.animation);
    if (s.button) AddButton(s, o);
    if (s.scrollContent) {
      auto& scroll = o.AddComponent<eng::ScrollRect>();
      scroll.horizontal = s.horizontal;
      scroll.pageSize = s.page;
      // Only noted here: the content is often a child of this very widget, and children are made
      // after Make returns.
      layout_.scrolls_.push_back({&o, *s.scrollContent});
    }
    return o;
  }

  // Sets the button's looks at once but only queues its calls, in the order of the data, which
  // Wire keeps within each list.
  void AddButton(const WidgetRecipe& s, eng::GameObject& o) {
    auto& button = o.AddComponent<eng::Button>();
    button.SetInteractable(s.interactable);
    button.pressedScale = s.pressedScale;
    button.SetDisabledSprite(s.disabledImage);
    using When = Layout::PendingCall::When;
    for (const Call& c : s.click)
      layout_.calls_.push_back({&button, When::Click, c.to, c.action, c.pass, c.number});
    for (const Call& c : s.press)
      layout_.calls_.push_back({&button, When::Press, c.to, c.action, c.pass, c.number});
    for (const Call& c : s.release)
      layout_.calls_.push_back({&button, When::Release, c.to, c.action, c.pass, c.number});
  }

  Layout& layout_;
  eng::Engine& engine_;
};

bool Layout::Build(eng::Engine& engine, eng::GameObject& parent, std::string_view json) {
  // With exceptions off, malformed text yields a discarded value, which the test below catches
  // together with a wrong shape.
  const Json doc = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("widgets") ||
      !doc["widgets"].is_array()) {
    eng::Log::Error(source_ + ": not a JSON object with a list of \"widgets\"");
    return false;
  }
  Builder builder(*this, engine);
  for (const Json& widget : doc["widgets"]) builder.Node(widget, parent);
  // Scroll contents are plain widgets, which all exist by now; calls have to wait for behaviours
  // and stay queued until Wire.
  WireScrolls();
  return true;
}

void Layout::Name(const std::string& name, eng::GameObject& object) {
  // Replaces an earlier entry of the same name, unlike a widget in the data, which is refused when
  // its name is taken.
  named_[name] = &object;
}

eng::GameObject* Layout::Find(std::string_view name) const {
  auto it = named_.find(name);
  // A name whose object is no longer there counts as not found, just like an unknown one.
  eng::GameObject* o = it != named_.end() ? it->second.get() : nullptr;
  if (!o) eng::Log::Error(source_ + ": no widget named " + eng::Quoted(name));
  return o;
}

void Layout::Wire() {
  for (const PendingCall& c : calls_)
    if (eng::Button* button = c.button.get()) WireCall(*button, c);
  // Emptied so that a second Wire does not add the same calls twice.
  calls_.clear();
}

void Layout::WireCall(eng::Button& button, const PendingCall& c) const {
  eng::ButtonCall call{.action = c.action, .number = c.number};
  // Find has already logged the missing name, so the call is dropped without another message. With
  // an empty `to` the target stays null and Receiver decides who is asked.
  if (!c.to.empty() && !(call.target = Find(c.to))) return;
  // "self" is reserved here: an object of that name cannot be passed by a call.
  if (c.pass == "self") {
    call.argument = &button.gameObject();
  } else if (!c.pass.empty() && !(call.argument = Find(c.pass))) {
    return;
  }
  const eng::GameObject* receiver = button.Receiver(call);
  // Asked now and not on the press, which is why the behaviours must be attached before Wire runs.
  if (!receiver || !receiver->HasAction(call.action)) {
    eng::Log::Error(source_ + ": button " + eng::Quoted(button.gameObject().name()) +
                    ": no action " + eng::Quoted(call.action) + " on " +
                    eng::Quoted(receiver ? receiver->name() : c.to) + "; the call is left out");
    return;
  }
  std::vector<eng::ButtonCall>& list = c.when == PendingCall::When::Press     ? button.onPress
                                       : c.when == PendingCall::When::Release ? button.onRelease
                                                                              : button.onClick;
  list.push_back(call);
}

void Layout::WireScrolls() {
  // Make gave each view here its ScrollRect before queuing it, so that component is used
  // unchecked. Content that cannot be found is logged by Find and leaves the view without one.
  for (const PendingScroll& s : scrolls_)
    if (eng::GameObject* view = s.view.get())
      if (eng::GameObject* content = Find(s.content))
        view->GetComponent<eng::ScrollRect>()->content =
            content->GetComponent<eng::RectTransform>();
  scrolls_.clear();
}

}  // namespace ui_layout
