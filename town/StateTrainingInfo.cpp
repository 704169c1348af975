// The training explanations: the page records, the topics they belong to,
// the paging by taps and the way back to the menu that opened the page.
#include "town/StateTrainingInfo.h"

#include <new>

#include "data/DataBaseManager.h"
#include "engine/input/TouchManager.h"
#include "town/StateTrainingSelect.h"

namespace {

// Each page: its title, then its seven lines; -1 an empty line.
// clang-format off
constexpr int kPages[][StateTrainingInfo::kRecordLines] = {
    // 0 sword and shield, from record 0
    {1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020},
    {1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028},
    // 1 great sword, from record 2
    {1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036},
    {1037, 1022, 1038, 1039, 1040, 1041, 1042, 1043},
    // 2 dual blades, from record 4
    {1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051},
    {1052, 1022, 1053, 1054, 1055, 1056, 1057, 1058},
    // 3 hammer, from record 6
    {1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066},
    {1067, 1022, 1068, 1069, 1070, 1071, 1072, 1073},
    // 4 lance, from record 8
    {1074, 1075, 1076, 1077, 1078, 1079, 1080, 1081},
    {1082, 1022, 1083, 1084, 1085, 1086, 1087, 1088},
    // 5 bow, from record 10
    {1089, 1090, 1091, 1092, 1093, 1094, 1095, 1096},
    {1097, 1022, 1098, 1099, 1100, 1101, 1102, 1103},
    // 6 armour, from record 12
    {1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111},
    {1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119},
    {1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127},
    {1128, 1129, 1130, 1131, 1132, 1133, 1134, 1135},
    {1136, 1137, 1138, 1139, 1140, 1141, 1142, 1143},
    // 7 supply items, from record 17
    {1144, 1145, 1146, 1147, 1148, 1149, 1150, 1151},
    {1152, 1153, 1154, 1155, 1156, 1157, 1158, 1159},
    // 8 materials, from record 19
    {1160, 1161, 1162, 1163, 1164, 1165, 1166, 1167},
    // 9 drinks, from record 20
    {1168, 1169, 1170, 1171, 1172, 1173, 1174, 1175},
    {1176, 1177, 1178, 1179, 1180, 1181, 1182, 1183},
    // 10 the shop, from record 22
    {1192, 1193, 1194, 1195, 1196, 1197, 1198, 1199},
    {1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207},
    {1208, 1209, 1210, 1211, 1212, 1213, 1214, 1215},
    // 11 the hunter's log, from record 25
    {1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239},
    {1240, 1241, 1242, 1243, 1244, 1245, 1246, 1247},
    {1248, 1249, 1250, 1251, 1252, 1253, 1254, 1255},
    {1256, 1257, 1258, 1259, 1260, 1261, 1262, 1263},
    {1264, 1265, 1266, 1267, 1268, 1269, 1270, 1271},
    // 12 beginner tips: three lines a page, from record 30
    {1296, 1319, 1320, 1321,   -1,   -1,   -1,   -1},
    {1297, 1322, 1323, 1324,   -1,   -1,   -1,   -1},
    {1298, 1325, 1326, 1327,   -1,   -1,   -1,   -1},
    {1299, 1328, 1329, 1330,   -1,   -1,   -1,   -1},
    {1300, 1331, 1332, 1333,   -1,   -1,   -1,   -1},
    {1301, 1334, 1335, 1336,   -1,   -1,   -1,   -1},
    {1302, 1337, 1338, 1339,   -1,   -1,   -1,   -1},
    {1303, 1340, 1341, 1342,   -1,   -1,   -1,   -1},
    {1304, 1343, 1344, 1345,   -1,   -1,   -1,   -1},
    {1305, 1346, 1347, 1348,   -1,   -1,   -1,   -1},
    // 13 breaking parts, from record 40
    {1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279},
    // 14 elementals, from record 41
    {1280, 1281, 1282, 1283, 1284, 1285, 1286, 1287},
    // 15 critical hits, from record 42
    {1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295},
    // 16 co-op hunting, from record 43
    {1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223},
    {1224, 1225, 1226, 1227, 1228, 1229, 1230, 1231},
};
// clang-format on
constexpr int kPageRecordCount = static_cast<int>(sizeof kPages / sizeof kPages[0]);

struct Topic {
  int firstRecord, pages;
  int title;
  int nextTitle;   // the title of the menu Back opens
  int backSelect;  // the button Back selects: the one that opened the page
};
// By eTrainingInfo.
// clang-format off
constexpr Topic kTopics[StateTrainingInfo::INFO_NONE] = {
    { 0,  2,  791,  791, 0},  // sword and shield
    { 2,  2,  792,  792, 0},  // great sword
    { 4,  2,  793,  793, 0},  // dual blades
    { 6,  2,  794,  794, 0},  // hammer
    { 8,  2,  795,  795, 0},  // lance
    {10,  2,  796,  796, 0},  // bow
    {12,  5,  969,  957, 1},  // armour
    {17,  2,  731,  970, 0},  // supply items
    {19,  1,  730,  970, 1},  // materials
    {20,  2,  733,  970, 2},  // drinks
    {22,  3,  991,  985, 0},  // the shop
    {25,  5,  992,  985, 1},  // the hunter's log
    {30, 10, 1002,  986, 0},  // beginner tips
    {40,  1, 1007, 1003, 0},  // breaking parts
    {41,  1, 1008, 1003, 1},  // elementals
    {42,  1, 1009, 1003, 2},  // critical hits
    {43,  2,  987,  958, 2},  // co-op hunting
};
// clang-format on

const Topic* topicOf(int topic) {
  if (topic < 0 || topic >= StateTrainingInfo::INFO_NONE) return nullptr;
  return &kTopics[topic];
}

}  // namespace

StateTrainingInfo::StateTrainingInfo(int button, bool entrance) : StateTrainingSchool(0, false) {
  m_iButtonNum = 0;
  m_iSelectIndex = button;
  m_bEntrance = entrance;
  setTrainingEnum();
  m_iPage = 0;
  m_iPageNum = getPageNum();
}

void StateTrainingInfo::setTrainingEnum() {
  const int button = m_iSelectIndex;
  int topic = INFO_NONE;
  switch (m_iCategory) {
    case StateTrainingSelect::TRAINING_ADVANCED:
      topic = INFO_ARMOR;
      break;
    case StateTrainingSelect::TRAINING_SWORD:
    case StateTrainingSelect::TRAINING_GREAT_SWORD:
    case StateTrainingSelect::TRAINING_DUAL_BLADES:
    case StateTrainingSelect::TRAINING_HAMMER:
    case StateTrainingSelect::TRAINING_LANCE:
      topic = INFO_SWORD + (m_iCategory - StateTrainingSelect::TRAINING_SWORD);
      break;
    case StateTrainingSelect::TRAINING_BOW:
      topic = INFO_BOW;
      break;
    case StateTrainingSelect::TRAINING_ITEMS:
      if (button >= 0 && button <= 2) topic = INFO_SUPPLY_ITEMS + button;
      break;
    case StateTrainingSelect::TRAINING_TIPS:
      topic = INFO_COOP;
      break;
    case StateTrainingSelect::TRAINING_HUNTING_BASICS:
      if (button >= 0 && button <= 1) topic = INFO_SHOP + button;
      break;
    case StateTrainingSelect::TRAINING_HUNTING_TIPS:
      topic = INFO_BEGINNER_TIPS;
      break;
    case StateTrainingSelect::TRAINING_ADVANCED_TIPS:
      if (button >= 0 && button <= 2) topic = INFO_BREAKING_PARTS + button;
      break;
    default:
      break;
  }
  m_eTrainingInfo = topic;
}

int StateTrainingInfo::getPageNum() {
  const Topic* topic = topicOf(m_eTrainingInfo);
  return topic != nullptr ? topic->pages : 0;
}

String StateTrainingInfo::getTrainingTitle() {
  const Topic* topic = topicOf(m_eTrainingInfo);
  return topic != nullptr ? DataBaseManager::getStringData(topic->title) : String();
}

String StateTrainingInfo::getTrainingNextTitle() {
  const Topic* topic = topicOf(m_eTrainingInfo);
  return topic != nullptr ? DataBaseManager::getStringData(topic->nextTitle) : String();
}

bool StateTrainingInfo::pageRecord(int topic, int page, int record[kRecordLines]) {
  const Topic* found = topicOf(topic);
  if (found == nullptr || page < 0 || page >= found->pages) return false;
  const int index = found->firstRecord + page;
  if (index >= kPageRecordCount) return false;
  for (int k = 0; k < kRecordLines; ++k) record[k] = kPages[index][k];
  return true;
}

StateTrainingInfo* StateTrainingInfo::initialize() {
  m_sTitle = getTrainingTitle();
  m_sNextTitle = getTrainingNextTitle();
  m_sSubTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  SetTeacher();
  StepMessage(0);
  // The training menus' music plays on.
  playMenuSE(MENU_SOUND_PAGE_OPEN, false);
  return this;
}

void StateTrainingInfo::StepMessage(int page) {
  if (m_eAnimationState == MENU_ANIMATION_END) return;
  int record[kRecordLines];
  if (!pageRecord(m_eTrainingInfo, page, record)) return;
  // An id of -1 reads as an empty text.
  SetMessageTitle(DataBaseManager::getStringData(record[0]));
  SetMessage(DataBaseManager::getStringData(record[1]), DataBaseManager::getStringData(record[2]),
             DataBaseManager::getStringData(record[3]), DataBaseManager::getStringData(record[4]),
             DataBaseManager::getStringData(record[5]), DataBaseManager::getStringData(record[6]),
             DataBaseManager::getStringData(record[7]));
}

void StateTrainingInfo::run() {
  StateTrainingSchool::run();
  if (!m_bPaging || m_eAnimationState != MENU_ANIMATION_NORMAL) return;
  TouchManager* touches = getTouchManager();
  if (touches == nullptr || !touches->isTouchOnceInRect(0, 0, 480, 320)) return;
  // A one-page topic shows its page again.
  ++m_iPage;
  if (m_iPage >= m_iPageNum) m_iPage = 0;
  StepMessage(m_iPage);
  playMenuSE(MENU_SOUND_SELECT, false);
}

void StateTrainingInfo::BackState() {
  const Topic* topic = topicOf(m_eTrainingInfo);
  StateTrainingSelect* menu =
      new (std::nothrow) StateTrainingSelect(topic != nullptr ? topic->backSelect : 0, false);
  if (menu != nullptr) setNextState(menu->initialize());
}
