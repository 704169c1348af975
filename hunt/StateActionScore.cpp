// The score table "skarnh/script/player/score.dat", read once when the hunt
// is made: the thresholds and points the scoring of a cleared hunt uses.
#include <new>

#include "engine/app/IApplicationManager.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/Localize.h"
#include "engine/files/WholeFile.h"
#include "hunt/StateAction.h"

namespace {

const char* const kScoreTable = "skarnh/script/player/score.dat";

// Row types: column 0; column 1 an index; columns 2 to 5 values.
enum ScoreRowType {
  kRecordRow = 0,  // index 0-19: columns 2 to 5 kept, not scored
  kTimeRow = 1,    // the k-th of its kind (0-4): column 2
  kDamageRow = 2,  // band 0-4: border, points
  kGradeRow = 3,   // entry 0-4: border
  kWeightRow = 5,  // counter 0-6: weight
  kActionRow = 6,  // band 0-4: border, points
  kEndRow = 9999,
};

bool inside(int index, int count) { return index >= 0 && index < count; }

}  // namespace

void StateAction::readScoreData() {
  IApplicationManager* manager = getAppManager();
  if (manager == nullptr || manager->getLocalize() == nullptr) return;
  int size = 0;
  unsigned char* bytes = readWholeFile(manager->getLocalize()->getFileSystem(), kScoreTable, &size);
  // Without the file every table stays 0 and no table is built.
  if (bytes == nullptr) return;
  delete m_pScoreData;
  m_pScoreData = new (std::nothrow) ByteDataControl(bytes, size);
  delete[] bytes;
  if (m_pScoreData == nullptr) return;

  const ByteDataControl& table = *m_pScoreData;
  int timeRows = 0;
  for (int row = 0; row < table.getRowCount(); ++row) {
    const int type = table.getNumber(row, 0);
    if (type == kEndRow) break;
    const int index = table.getNumber(row, 1);
    const int a = table.getNumber(row, 2);
    const int b = table.getNumber(row, 3);
    switch (type) {
      case kRecordRow:
        if (inside(index, 20)) {
          for (int column = 0; column < 4; ++column) {
            m_aScoreRecord[index][column] = table.getNumber(row, 2 + column);
          }
        }
        break;
      case kTimeRow:
        // Column 2 always: the other columns were chosen by whatever status
        // table an earlier hunt left open, which must not decide a score.
        if (inside(timeRows, 5)) m_aTimeBorder[timeRows] = a;
        ++timeRows;
        break;
      case kDamageRow:
        if (inside(index, 5)) {
          m_aDamageBorder[index] = a;
          m_aDamagePoint[index] = b;
        }
        break;
      case kGradeRow:
        if (inside(index, 5)) m_aGradeBorder[index] = a;
        break;
      case kWeightRow:
        if (inside(index, 7)) m_aActionWeight[index] = a;
        break;
      case kActionRow:
        if (inside(index, 5)) {
          m_aActionBorder[index] = a;
          m_aActionPoint[index] = b;
        }
        break;
      default:
        break;  // other kinds of row are not the scoring's
    }
  }
}
