// The list's parameter panel: skills, required materials and up to six rows
// comparing a current value with a new one, coloured by the difference.
#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "menus/base/StateMenuListBase.h"
#include "ui/Image.h"
#include "ui/ImageString.h"

namespace {

// These constants divide the 35 entries of m_pParamText: 0 is the skill heading, 1 to 3 the
// skills, 4 the material heading, 5 to 16 three material lines of four texts, and 17 to 34 six
// value rows of three. Moving one boundary shifts the blocks behind it and may need a new
// kParamTextCount.
constexpr int kSkillHeading = 0;
constexpr int kFirstSkillLine = 1;
constexpr int kMaterialHeading = 4;
constexpr int kFirstMaterialText = 5;  // four texts a line
constexpr int kFirstValueText = 17;    // three texts a row
constexpr int kSkillHeadingTextId = 800;
constexpr int kMaterialHeadingTextId = 799;
// In Spanish the headings go without their brackets.
constexpr int kUnbracketedLanguage = LANGUAGE_SP;

struct TextPlace {
  int x, y, w, h, fontSize;
  ImageString::eStringPosW horizontal;
};

constexpr ImageString::eStringPosW kLeft = ImageString::STRING_POS_W_LEFT;
constexpr ImageString::eStringPosW kRight = ImageString::STRING_POS_W_RIGHT;

TextPlace placeOf(int k) {
  if (k == kSkillHeading) return {0, 48, 200, 32, 14, kLeft};
  if (k < kMaterialHeading) return {8, 66 + 16 * (k - kFirstSkillLine), 200, 32, 12, kLeft};
  if (k == kMaterialHeading) return {0, 116, 200, 32, 14, kLeft};
  if (k < kFirstValueText) {
    const int line = (k - kFirstMaterialText) / 4;
    const int y = 134 + 16 * line;
    switch ((k - kFirstMaterialText) % 4) {
      case 0:
        return {8, y, 200, 32, 12, kLeft};
      // The last three columns are aligned right, so their right edges matter: the required count
      // ends at x 176, the slash at 182 and the held count at 200.
      case 1:
        return {144, y, 32, 32, 12, kRight};
      case 2:
        return {150, y, 32, 32, 12, kRight};
      default:
        return {168, y, 32, 32, 12, kRight};
    }
  }
  // Value rows are placed by setParam; the label left, the values right.
  return {0, 0, 0, 0, 12, (k - kFirstValueText) % 3 == 0 ? kLeft : kRight};
}

String heading(int textId) {
  // The language is asked for on each call, so a heading follows a language change the next time
  // its filler runs.
  if (OptionData::getInstance()->getLanguage() == kUnbracketedLanguage) {
    return DataBaseManager::getStringData(textId);
  }
  return String("【") + DataBaseManager::getStringData(textId) + "】";
}

void setColour(ImageString* text, int r, int g, int b) {
  // paramText returns null when a text cannot be made; testing here and in setText lets the
  // fillers pass its result straight on.
  if (text != nullptr) text->setStrColor(r, g, b, 255);
}

void setText(ImageString* text, const String& value) {
  if (text != nullptr) text->setString(value);
}

}  // namespace

ImageString* StateMenuListBase::paramText(int k) {
  if (k < 0 || k >= kParamTextCount) return nullptr;
  if (m_pParamText[k] == nullptr) {
    ImageString* text = new (std::nothrow) ImageString();
    if (text == nullptr) return nullptr;
    // The place is worked out only once, when the text is made. Later calls return the same
    // object, with whatever position and colour it was given since.
    const TextPlace p = placeOf(k);
    CreateImageString(text, p.x, p.y, p.w, p.h, p.fontSize, p.horizontal,
                      ImageString::STRING_POS_H_TOP);
    // The headings get their yellow here because their fillers set only the string.
    if (k == kSkillHeading || k == kMaterialHeading) text->setStrColor(255, 255, 0, 255);
    m_pParamText[k] = text;
  }
  return m_pParamText[k];
}

Image* StateMenuListBase::paramMark(int row) {
  if (row < 0 || row >= kParamMarkCount) return nullptr;
  if (m_pParamMark[row] == nullptr) {
    Image* mark = new (std::nothrow) Image();
    if (mark == nullptr) return nullptr;
    mark->setGraphics(getGraphicsMC());
    mark->setTextureNum(kSheetSlot);
    // The mark gets its picture here but no place on screen; setParam supplies that.
    mark->setClipRect(0, 424, 8, 8);
    m_pParamMark[row] = mark;
  }
  return m_pParamMark[row];
}

void StateMenuListBase::setStringSkill(int id1, int id2, int id3) {
  setText(paramText(kSkillHeading), heading(kSkillHeadingTextId));
  const int ids[3] = {id1, id2, id3};
  for (int line = 0; line < 3; ++line) {
    // An id of -1 means an empty skill slot and shows a dash. Other ids are text ids already and
    // need no lookup in a skill table.
    setText(paramText(kFirstSkillLine + line),
            ids[line] == -1 ? String(" － ") : DataBaseManager::getStringData(ids[line]));
  }
}

void StateMenuListBase::setStringMaterial(int material1, int count1, int material2, int count2,
                                          int material3, int count3) {
  setText(paramText(kMaterialHeading), heading(kMaterialHeadingTextId));
  const int materials[3] = {material1, material2, material3};
  const int counts[3] = {count1, count2, count3};
  for (int line = 0; line < 3; ++line) {
    ImageString* texts[4];
    for (int t = 0; t < 4; ++t) {
      texts[t] = paramText(kFirstMaterialText + 4 * line + t);
      // The texts are reused from row to row, so grey or red left by a material that was short
      // must be undone before the new one is judged.
      setColour(texts[t], 255, 255, 255);
    }
    if (materials[line] == -1) {
      setText(texts[0], " － ");
      // The other three texts are emptied too; otherwise the counts of the previously shown row
      // would remain beside the dash.
      for (int t = 1; t < 4; ++t) setText(texts[t], String());
      continue;
    }
    const int nameId = DataBaseManager::getMaterialData(materials[line], 1);
    const int held = PlayerDataManager::getHaveMaterial(materials[line]);
    setText(texts[0], DataBaseManager::getStringData(nameId));
    // A required count of 0 shows a dash instead of "× 0"; the slash and the held count are still
    // written.
    setText(texts[1], counts[line] == 0 ? String("－") : String("× ") + counts[line]);
    setText(texts[2], "/");
    setText(texts[3], String(held));
    // Holding exactly the required count is enough. With 2 held and 3 required, the name, the
    // requirement and the slash turn grey and the held count turns red.
    if (held < counts[line]) {
      for (int t = 0; t < 3; ++t) setColour(texts[t], 128, 128, 128);
      setColour(texts[3], 248, 88, 88);
    }
  }
}

void StateMenuListBase::setStringParam(String label, int newValue, int currentValue) {
  ImageString* texts[3];
  // The order within a value row is label, current value, new value. The parameters come the other
  // way round, with the new value first.
  for (int t = 0; t < 3; ++t) texts[t] = paramText(kFirstValueText + t);
  setText(texts[0], label);
  setText(texts[1], String(currentValue));
  setText(texts[2], String(newValue));
  setParam(0, texts[0], texts[1], texts[2], newValue - currentValue);
}

void StateMenuListBase::setStringResist(int fireNew, int fireCurrent, int waterNew,
                                        int waterCurrent, int thunderNew, int thunderCurrent,
                                        int iceNew, int iceCurrent, int dragonNew,
                                        int dragonCurrent) {
  // Rows 1 to 5: fire, water, thunder, ice, dragon.
  const int labels[5] = {762, 763, 765, 764, 766};
  // Both arrays must keep the order of the labels, in which thunder (765) stands before ice (764)
  // although its text id is higher.
  const int next[5] = {fireNew, waterNew, thunderNew, iceNew, dragonNew};
  const int current[5] = {fireCurrent, waterCurrent, thunderCurrent, iceCurrent, dragonCurrent};
  for (int k = 0; k < 5; ++k) {
    const int row = k + 1;
    ImageString* texts[3];
    // Row 5 uses texts 17 + 15 = 32 to 34, the last three of the array, so there is no room for a
    // further row.
    for (int t = 0; t < 3; ++t) texts[t] = paramText(kFirstValueText + 3 * row + t);
    setText(texts[0], DataBaseManager::getStringData(labels[k]));
    setText(texts[1], String(current[k]));
    setText(texts[2], String(next[k]));
    setParam(row, texts[0], texts[1], texts[2], next[k] - current[k]);
  }
}

void StateMenuListBase::setStringAttr(DataBaseManager::eDBWeaponAttrCategory element, int newValue,
                                      int currentValue) {
  // Stays -1 for an element without a label, which the test after the switch treats as nothing to
  // show.
  int labelId = -1;
  switch (element) {
    case DataBaseManager::WEAPON_ATTR_FIRE:
      labelId = 752;
      break;
    case DataBaseManager::WEAPON_ATTR_WATER:
      labelId = 753;
      break;
    case DataBaseManager::WEAPON_ATTR_THUNDER:
      labelId = 755;
      break;
    case DataBaseManager::WEAPON_ATTR_ICE:
      labelId = 754;
      break;
    case DataBaseManager::WEAPON_ATTR_DRAGON:
      labelId = 756;
      break;
    case DataBaseManager::WEAPON_ATTR_POISON:
      labelId = 757;
      break;
    case DataBaseManager::WEAPON_ATTR_PARALYSIS:
      labelId = 758;
      break;
    case DataBaseManager::WEAPON_ATTR_SLEEP:
      labelId = 759;
      break;
    default:
      break;  // none (1) or a value outside the table
  }
  // A new value of 0 empties the row even if the current value is not 0, so the loss of an element
  // is not shown as a decrease.
  if (labelId < 0 || newValue == 0) {
    clearValueRow(1);
    return;
  }
  ImageString* texts[3];
  // The added 3 skips row 0. This is row 1, which setStringResist uses for fire, so whichever of
  // the two runs last determines what the row shows.
  for (int t = 0; t < 3; ++t) texts[t] = paramText(kFirstValueText + 3 + t);
  setText(texts[0], DataBaseManager::getStringData(labelId));
  setText(texts[1], String(currentValue));
  setText(texts[2], String(newValue));
  setParam(1, texts[0], texts[1], texts[2], newValue - currentValue);
}

void StateMenuListBase::clearValueRow(int row) {
  for (int t = 0; t < 3; ++t) setText(paramText(kFirstValueText + 3 * row + t), String());
  // The array is read directly instead of through paramMark, so a mark never needed is not made
  // just to be hidden. That is why the range is tested here.
  if (row >= 0 && row < kParamMarkCount && m_pParamMark[row] != nullptr) {
    // drawParam draws each mark that exists, so an unused one is given an empty rectangle left of
    // the screen.
    m_pParamMark[row]->setDrawRect(-100, 0, 0, 0);
  }
}

void StateMenuListBase::setParam(int row, ImageString* label, ImageString* current,
                                 ImageString* next, int difference) {
  // Row 0 stands a little apart: it lies at y 188, row 1 at 206, and the following rows 14 further
  // down each, to 262 for row 5.
  const int y = row == 0 ? 188 : 192 + 14 * row;
  if (label != nullptr) {
    label->setStrColor(255, 255, 0, 255);
    label->setDrawRect(14, y, 96, 16);
  }
  // Label and current value share one rectangle, the label aligned left and the value right,
  // ending at x 110. The new value ends at 158, and the mark sits between them at 116 to 124.
  if (current != nullptr) current->setDrawRect(14, y, 96, 16);
  if (next != nullptr) {
    next->setDrawRect(62, y, 96, 16);
    // The colour depends only on the sign of the difference: white for equal, blue for higher and
    // red for lower. The size of the change has no influence.
    if (difference == 0) {
      next->setStrColor(255, 255, 255, 255);
    } else if (difference > 0) {
      next->setStrColor(128, 192, 255, 255);
    } else {
      next->setStrColor(255, 128, 128, 255);
    }
  }
  if (Image* mark = paramMark(row)) mark->setDrawRect(116, y + 2, 8, 8);
}

void StateMenuListBase::runParam() {
  for (ImageString* text : m_pParamText) {
    if (text != nullptr) text->motion();
  }
  for (Image* mark : m_pParamMark) {
    if (mark != nullptr) mark->motion();
  }
  if (m_pMoney != nullptr) m_pMoney->motion();
}

void StateMenuListBase::drawParam() {
  if (m_pParamPanelUpper != nullptr) m_pParamPanelUpper->draw();
  if (m_pParamPanelLower != nullptr) m_pParamPanelLower->draw();
  // Host text is drawn over every image: no panel text may show through a
  // dialog.
  const bool hidden = isDialogShown();
  for (ImageString* text : m_pParamText) {
    if (text == nullptr) continue;
    // Set on each draw rather than when the dialog opens or closes, so the texts return by
    // themselves in the first frame without it.
    text->m_bHidden = hidden;
    text->draw();
  }
  for (Image* mark : m_pParamMark) {
    if (mark != nullptr) mark->draw();
  }
}
