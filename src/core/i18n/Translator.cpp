#include "core/i18n/Translator.h"

#include <string>
#include <utility>

namespace kelvaron {
namespace {

// Read with this default, a check-list item whose key is absent keeps its text, while a key that is
// present with an empty value empties the item.
constexpr std::string_view kCheckListAbsent = "fsdef";

// The keys of one component: the section, the component's name and a property joined by points, with an
// index in square brackets for the properties that hold several texts. They are built in one buffer, as
// the walk reads a few of them for every component of every form.
class ComponentKeys {
public:
    ComponentKeys(std::string_view section, std::string_view componentName) {
        key_.reserve(section.size() + componentName.size() + 32);
        key_.append(section).append(1, '.').append(componentName).append(1, '.');
        prefixSize_ = key_.size();
    }

    // The key of `property`; valid until the next key is asked for.
    [[nodiscard]] std::string_view of(std::string_view property) {
        key_.resize(prefixSize_);
        key_.append(property);
        return key_;
    }
    [[nodiscard]] std::string_view of(std::string_view property, std::size_t index) {
        key_.resize(prefixSize_);
        key_.append(property).append(1, '[').append(std::to_string(index)).append(1, ']');
        return key_;
    }

private:
    std::string key_;
    std::size_t prefixSize_ = 0;
};

// All lines are replaced when Lines[0] is present; the first missing index ends the list.
void translateMemoLines(FormComponent& component, const MemIniFile::SectionReader& section,
                        ComponentKeys& keys) {
    if (!section.hasKey(keys.of("Lines", 0)))
        return;
    component.lines.clear();
    for (std::size_t n = 0;; ++n) {
        const std::string_view key = keys.of("Lines", n);
        if (!section.hasKey(key))
            return;
        component.lines.push_back(section.readString(key, ""));
    }
}

void translateCheckListItems(FormComponent& component, const MemIniFile::SectionReader& section,
                             ComponentKeys& keys) {
    for (std::size_t k = 0; k < component.items.size(); ++k) {
        std::string value = section.readString(keys.of("Items", k), kCheckListAbsent);
        if (value != kCheckListAbsent)
            component.items[k] = std::move(value);
    }
}

// Radio groups, combo boxes and header sections: only a non-empty value replaces a text.
void translateNonEmpty(std::vector<std::string>& texts, const MemIniFile::SectionReader& section,
                       ComponentKeys& keys, std::string_view property) {
    for (std::size_t k = 0; k < texts.size(); ++k) {
        std::string value = section.readString(keys.of(property, k), "");
        if (!value.empty())
            texts[k] = std::move(value);
    }
}

void translateComponent(FormComponent& component, const MemIniFile::SectionReader& section,
                        std::string_view sectionName) {
    ComponentKeys keys(sectionName, component.name);
    for (const std::string_view property : {"Caption", "Hint", "Category"})
        SetStringProperty(component, property, section.readString(keys.of(property), ""));

    const std::string_view className = component.className;
    if (className == "TMemo" || className == "TCustomMemo")
        translateMemoLines(component, section, keys);
    if (className == "TCheckListBox")
        translateCheckListItems(component, section, keys);
    if (className == "TRadioGroup" || className == "TComboBox")
        translateNonEmpty(component.items, section, keys, "Items");
    if (className == "THeaderControl")
        translateNonEmpty(component.sections, section, keys, "Section");
}

} // namespace

std::string_view languageSection(std::string_view formName) {
    return formName.substr(0, formName.find('_'));
}

void SetStringProperty(FormComponent& component, std::string_view propertyName, std::string_view value) {
    if (value.empty())
        return;
    std::optional<std::string>* property = propertyName == "Caption"    ? &component.caption
                                           : propertyName == "Hint"     ? &component.hint
                                           : propertyName == "Category" ? &component.category
                                                                        : nullptr;
    if (property != nullptr && property->has_value())
        *property = std::string(value);
}

void TranslateForm(FormTable& form, const MemIniFile& ini) {
    const std::string sectionName(languageSection(form.name));
    const MemIniFile::SectionReader section = ini.section(sectionName);
    std::string caption = section.readString(sectionName + ".Caption", "");
    if (!caption.empty())
        form.caption = std::move(caption);
    for (auto& component : form.components)
        translateComponent(component, section, sectionName);
}

std::optional<MemIniFile> OpenLanguageFile(const std::filesystem::path& programDir,
                                           std::string_view fileName) {
    return MemIniFile::load(programDir / std::filesystem::path(fileName));
}

bool ApplyLanguageFile(std::span<FormTable* const> formsInCreationOrder,
                       const std::filesystem::path& programDir, std::string_view fileName) {
    const std::optional<MemIniFile> ini = OpenLanguageFile(programDir, fileName);
    if (!ini)
        return false;
    for (FormTable* form : formsInCreationOrder)
        TranslateForm(*form, *ini);
    return true;
}

} // namespace kelvaron
