/*
 * Sets up the editor form and gives the effect a factory for it. The constructor registers the
 * component classes, ReadState finds the components built from the form description, and
 * FormCreate fits them to the shared skins. FormCreate uses Background and Edit unchecked, so it
 * relies on ReadState having found them.
 */
#include "editor/BrovaneGUI.h"

#include "dsp/BrovaneDM.h"
#include "editor/BrovaneGUIKnobs.h"
#include "editor/BrovaneGUISkins.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/PublishedProperties.h"

namespace {

constexpr const char* kLcdFontName = "LCD2 Ultra";
constexpr int kLcdFontPoints = 10;
constexpr int kEditFontPoints = 12;
// Blue 0x3C, green 0x3C, red 0x37, as control colours are written.
constexpr vcl::TColor kEditFontColor = 0x3C3C37;
constexpr vcl::TPoint kOverlayPosition{193, 86};

template <class T>
T* Published(const vcl::TComponent& form, std::string_view name) {
  // A component of another class gives null, so both name and type have to agree with the form
  // description.
  return dynamic_cast<T*>(form.FindComponent(name));
}

} // namespace

TFmBrovane::TFmBrovane(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  // The static initialiser runs once, with the first form; later forms skip the registration.
  static const bool registered = [] {
    vcl::RegisterClass<vcl::TPaintBox32>();
    vcl::RegisterClass<vcl::TFlatEdit>();
    return true;
  }();
  (void)registered;
}

const vcl::TClass& TFmBrovane::StaticClass() {
  using T = TFmBrovane;
  // The form description refers to handlers by these strings, so a handler renamed here must be
  // renamed there as well.
  static const vcl::TClass info{"TFmBrovane",
                                &vcl::TForm::StaticClass(),
                                {},
                                {
                                    vcl::Method("FormCreate", &T::FormCreate),
                                    vcl::Method("BackgroundPaintBuffer", &T::BackgroundPaintBuffer),
                                    vcl::Method("TimerTimer", &T::TimerTimer),
                                    vcl::Method("BackgroundMouseMove", &T::BackgroundMouseMove),
                                    vcl::Method("BackgroundMouseUp", &T::BackgroundMouseUp),
                                    vcl::Method("BackgroundMouseWheel", &T::BackgroundMouseWheel),
                                    vcl::Method("BackgroundMouseDown", &T::BackgroundMouseDown),
                                    vcl::Method("BackgroundDblClick", &T::BackgroundDblClick),
                                    vcl::Method("PopupPresetPopup", &T::PopupPresetPopup),
                                    vcl::Method("EditChange", &T::EditChange),
                                    vcl::Method("EditKeyDown", &T::EditKeyDown),
                                    vcl::Method("EditKeyPress", &T::EditKeyPress),
                                    vcl::Method("EditMouseDown", &T::EditMouseDown),
                                    vcl::Method("EditMouseUp", &T::EditMouseUp),
                                    vcl::Method("AboutPaintBuffer", &T::AboutPaintBuffer),
                                    vcl::Method("AboutMouseDown", &T::AboutMouseDown),
                                }};
  return info;
}

void TFmBrovane::ReadState(vcl::TFormReader& reader) {
  // The inherited call comes first because it creates the components that the lookups below search
  // for.
  vcl::TForm::ReadState(reader);
  Background = Published<vcl::TPaintBox32>(*this, "Background");
  Timer = Published<vcl::TTimer>(*this, "Timer");
  Edit = Published<vcl::TFlatEdit>(*this, "Edit");
  PopupPreset = Published<vcl::TPopupMenu>(*this, "PopupPreset");
}

void TFmBrovane::FormCreate(vcl::TObject*) {
  // The skins have to be loaded before the strips' heights are read below.
  LoadEditorSkins();
  DragMode = 0;
  const TEditorSkins& skins = EditorSkins();
  // The knob table needs an entry for every element of KnobRects, in the same order.
  for (std::size_t i = 0; i < KnobRects.size(); ++i) {
    const TKnob& knob = kKnobTable[i];
    const auto& strip = knob.Strip == TKnobStrip::ksBig ? skins.SkinBigKnob : skins.SkinSmallKnob;
    KnobRects[i] = knob.Rect;
    // A strip holds its frames one above the other, so a knob is as high as one frame: 2520 rows
    // in 63 frames would give 40. The table supplies the other three edges.
    KnobRects[i].Bottom = knob.Rect.Top + strip->Height() / kFrameCount;
  }
  LcdRect = kLcdRect;
  Background->BufferFont().SetSize(kLcdFontPoints);
  Background->BufferFont().SetName(kLcdFontName);
  OverlayPosition = kOverlayPosition;
  SwallowNextMouseDown = false;
  Edit->Font().SetSize(kEditFontPoints);
  Edit->Font().SetName(kLcdFontName);
  Edit->Font().SetColor(kEditFontColor);
  // Without border or background of its own, the field lets the painted read-out show through.
  Edit->ShowBorder = false;
  Edit->Transparent = true;
}

vcl::TCustomForm* CreateBrovaneEditor(TBrovaneDataModule& module) {
  auto* editor = vcl::Create<TFmBrovane>(nullptr);
  // Set only once the form exists, so code that runs during its creation finds EffectModule null.
  // The form keeps a bare pointer, and the module must outlive it.
  editor->EffectModule = &module;
  return editor;
}

void RegisterBrovaneEditor() {
  // Passes on the function, not a form: an editor comes into being only when the factory is
  // called.
  RegisterBrovaneEditorFactory(&CreateBrovaneEditor);
}
