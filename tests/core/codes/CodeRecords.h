// Generation records as the codes and their forms read them: the lists' lengths, centers, strata and arms.
#pragma once

#include "core/audit/GenerationRecord.h"

#include <string>
#include <vector>

namespace kelvaron::test {

// Arms 1, 2, 1, 2, ... in blocks of 4; `lengths` patients per list.
inline ListRecord codedList(std::int32_t length) {
    ListRecord list;
    list.seed = 5;
    for (std::int32_t i = 0; i < length; ++i)
        list.patientArms.push_back(1 + i % 2);
    for (std::int32_t i = 0; i < length; i += 4)
        list.blockSizes.push_back(4);
    return list;
}

// Two arms "Verum" and "Placebo", codes on, study seed 17.
inline GenerationRecord codedRecord() {
    GenerationRecord record;
    record.design.studyName = "Knie";
    record.design.armCount = "2";
    record.design.arms.at(1) = {"V", "Verum", "1"};
    record.design.arms.at(2) = {"P", "Placebo", "1"};
    record.design.randomisationCodes = true;
    record.armRatios = {1, 1};
    record.studySeed = 17;
    return record;
}

// One list of `patients`.
inline GenerationRecord singleListRecord(std::int32_t patients) {
    GenerationRecord record = codedRecord();
    record.lists.push_back(codedList(patients));
    return record;
}

// Centers 101, 102, 103 with the given sizes.
inline GenerationRecord perCenterRecord(const std::vector<std::int32_t>& sizes) {
    GenerationRecord record = codedRecord();
    record.design.perCenterLists = true;
    record.design.centers.setLength(static_cast<std::int32_t>(sizes.size()));
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        const std::string number = std::to_string(101 + c);
        record.design.centers.at(static_cast<std::int32_t>(c + 1)) = {"", number, "Klinik " + number, "8"};
        ListRecord list = codedList(sizes[c]);
        list.perCenter = true;
        list.centerNumber = number;
        list.centerDescription = "Klinik " + number;
        record.lists.push_back(list);
    }
    return record;
}

// Two centers 101, 102 crossed with the factor sex (codes 1 "m", 2 "w"): four strata of 6.
inline GenerationRecord stratifiedRecord() {
    GenerationRecord record = perCenterRecord({});
    record.design.centers.setLength(2);
    record.design.moreStrata = true;
    record.design.factors.setLength(1);
    auto& sex = record.design.factors.at(1);
    sex.name = "Geschlecht";
    sex.variable = "sex";
    sex.levelCount = "2";
    sex.levels.setLength(2);
    sex.levels.at(1) = {"1", "m"};
    sex.levels.at(2) = {"2", "w"};
    record.levelCodes = {{1, 2}};
    std::int32_t stratum = 0;
    for (std::int32_t center = 1; center <= 2; ++center) {
        const std::string number = std::to_string(100 + center);
        record.design.centers.at(center) = {"", number, "Klinik " + number, "12"};
        for (std::int32_t level = 1; level <= 2; ++level) {
            ListRecord list = codedList(6);
            list.perCenter = true;
            list.centerNumber = number;
            list.centerDescription = "Klinik " + number;
            list.stratum = ++stratum;
            list.center = center;
            list.levels = {level};
            record.lists.push_back(list);
        }
    }
    return record;
}

} // namespace kelvaron::test
