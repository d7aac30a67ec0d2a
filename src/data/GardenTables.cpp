// The garden's pages and the seven tables that each of them has.

#include <algorithm>
#include <functional>

#include "core/Counts.h"
#include "core/GameManager.h"
#include "data/TableFile.h"

namespace petaloom {
namespace {

/// Appends a record for each row of one of a page's tables. All of them have a position; `fill` reads the rest.
template <class Record, class Fill>
bool readPageTable(const std::string& page, const char* table, std::vector<Record>& records, Fill fill) {
    return readTable(formatted("MapScriptData/%s_%s.csv", page.c_str(), table), [&](const TableRow& row) {
        // This reference holds only until the next row is appended, so `fill` must neither keep it
        // nor append to `records`.
        Record& record = records.emplace_back();
        record.PosX = row.integer("PosX");
        record.PosY = row.integer("PosY");
        // `fill` runs last because the one for objects works out its touch area from the position
        // set above.
        fill(record, row);
    });
}

void fillDecoration(MapOtherObjectData& decoration, const TableRow& row) {
    decoration.ObjName = row.text("ObjName");
    decoration.ObjectIndex = row.integer("ObjectIndex");
    decoration.zorder = row.integer("zorder");
}

// Searches in file order, so the first record wins when several name the same object. A null page,
// which is what `findPage` gives outside the garden, ends in null too.
template <class Record>
const Record* findForObject(const MapNameData* page, std::vector<Record> MapNameData::*list, int object) {
    if (!page) return nullptr;
    const auto found = std::ranges::find(page->*list, object, &Record::ObjectIndex);
    return found == (page->*list).end() ? nullptr : &*found;
}

// Adds up the pages in front of `page`: with heights 1000, 1200 and 900, page 2 gives 2200. Page 0
// or a negative one gives 0, and one past the end gives the sum of them all.
template <class Measure>
int sumBeforePage(const std::vector<MapNameData>& pages, int page, Measure measure) {
    int sum = 0;
    for (int before = 0; before < page && before < std::ssize(pages); ++before) {
        sum = saturatingAdd(sum, std::invoke(measure, pages[before]));
    }
    return sum;
}

}  // namespace

// The result tells only about `map_name_data.csv`; a page whose own table is missing is still
// added, with that list empty. Rows are appended, so another call would add the pages again.
bool GameScriptData::Read_MapName_Data() {
    return readTable("MapScriptData/map_name_data.csv", [this](const TableRow& row) {
        const int page = static_cast<int>(_vecMapNameData.size());
        const std::string name = row.text("DataName");
        MapNameData& data = _vecMapNameData.emplace_back();
        data.DataName = name;
        data.Height = row.integer("Height");
        // The record must be in the vector by now, because these readers reach it through `page`.
        // They append only to lists inside it, so `data` stays valid.
        Read_Map_Object_Data(name, page);
        Read_Map_Effect_Data(name, page);
        Read_CloudObject_Data(name, page);
        Read_Shadow_Data(name, page);
        Read_OtherObj_Data(name, page);
        Read_OtherFrontObj_Data(name, page);
        Read_BeforeObj_Data(name, page);
    });
}

bool GameScriptData::Read_Map_Object_Data(const std::string& name, int page) {
    const int pageBottom = sumBeforePage(_vecMapNameData, page, &MapNameData::Height);
    const auto fill = [pageBottom](MapObjectData& object, const TableRow& row) {
        object.IconName = row.text("IconName");
        object.SpriteName = row.text("SpriteName");
        object.SpineName = row.text("SpineName");
        object.Type = row.integer("Type");
        object.Price = row.integer("Price");
        // Comes from the row's place in the file, not from a column, so moving a row means
        // renumbering the records in the page's other tables that point to it.
        object.ObjectIndex = row.number();
        const int width = row.integer("TouchAreaX");
        // The area is centred on `PosX` and reaches up from `PosY`, lifted by the pages below.
        // With `PosX` 300, `PosY` 40, a width of 101 and 2200 below, the origin is (250, 2240), as
        // 101 / 2 is 50.
        object.TouchRect.origin = {saturatingAdd(object.PosX, -(width / 2)), saturatingAdd(object.PosY, pageBottom)};
        object.TouchRect.size = {width, row.integer("TouchAreaY")};
    };
    return readPageTable(name, "ObjectData", _vecMapNameData[page].objects, fill);
}

bool GameScriptData::Read_Map_Effect_Data(const std::string& name, int page) {
    return readPageTable(name, "EffectData", _vecMapNameData[page].effects, [](auto& effect, const TableRow& row) {
        effect.EffectName = row.text("EffectName");
        effect.ActionName = row.text("ActionName");
        effect.FrameCount = row.integer("FrameCount");
        effect.ObjectIndex = row.integer("ObjectIndex");
        effect.FrameSpeed = row.real("FrameSpeed");
        effect.DelayTime = row.real("DelayTime");
        effect.type = row.integer("type");
    });
}

bool GameScriptData::Read_CloudObject_Data(const std::string& name, int page) {
    return readPageTable(name, "DummyObjData", _vecMapNameData[page].clouds, [](auto& cloud, const TableRow& row) {
        cloud.DummyName = row.text("DummyName");
        cloud.ObjectIndex = row.integer("ObjectIndex");
        cloud.ActionType = row.integer("ActionType");
    });
}

bool GameScriptData::Read_Shadow_Data(const std::string& name, int page) {
    return readPageTable(name, "ShadowData", _vecMapNameData[page].shadows, [](auto& shadow, const TableRow& row) {
        shadow.ShadowName = row.text("ShadowName");
        shadow.ObjectIndex = row.integer("ObjectIndex");
    });
}

bool GameScriptData::Read_OtherObj_Data(const std::string& name, int page) {
    return readPageTable(name, "OtherObjectData", _vecMapNameData[page].others, fillDecoration);
}

bool GameScriptData::Read_OtherFrontObj_Data(const std::string& name, int page) {
    return readPageTable(name, "OtherFrontObjectData", _vecMapNameData[page].frontOthers, fillDecoration);
}

// Covers name their object in `TargetIndex`, so `findForObject`, which compares `ObjectIndex`,
// cannot search them.
bool GameScriptData::Read_BeforeObj_Data(const std::string& name, int page) {
    return readPageTable(name, "BeforeMapData", _vecMapNameData[page].befores, [](auto& cover, const TableRow& row) {
        cover.SpriteName = row.text("SpriteName");
        cover.TargetIndex = row.integer("TargetIndex");
        cover.Zorder = row.integer("Zorder");
        cover.Price = row.integer("Price");
    });
}

const MapNameData* GameScriptData::findPage(int page) const {
    return page >= 0 && page < std::ssize(_vecMapNameData) ? &_vecMapNameData[page] : nullptr;
}

const MapShadowData* GameScriptData::Find_Shadow_Data(int page, int object) const {
    return findForObject(findPage(page), &MapNameData::shadows, object);
}

const MapOtherObjectData* GameScriptData::Find_OtherObj_Data(int page, int object) const {
    return findForObject(findPage(page), &MapNameData::others, object);
}

const MapOtherObjectData* GameScriptData::Find_OtherFrontObj_Data(int page, int object) const {
    return findForObject(findPage(page), &MapNameData::frontOthers, object);
}

// Takes off whole pages until the rest fits on one. With pages of 10 and 12 objects, 13 gives 3,
// and 10 gives 10, since a page just filled still counts as the current one. A negative count, or
// one beyond the last page such as 23, gives 0.
int GameScriptData::Find_Next_Build_Index_atUserIndex(int count) const {
    if (count < 0) return 0;
    for (const MapNameData& page : _vecMapNameData) {
        if (count <= std::ssize(page.objects)) return count;
        count -= static_cast<int>(page.objects.size());
    }
    return 0;
}

int Get_MapStartHeight(int page) {
    return sumBeforePage(tables()._vecMapNameData, page, &MapNameData::Height);
}

// The counterpart of `Find_Next_Build_Index_atUserIndex`: with pages of 10 and 12 objects, page 1
// starts at 10, so its row 3 is object 13 of the garden.
int Get_MapStartObjectIndex(int page) {
    return sumBeforePage(tables()._vecMapNameData, page, [](const auto& data) { return std::ssize(data.objects); });
}

}  // namespace petaloom
