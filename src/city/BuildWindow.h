#pragma once

#include "framework/ui/RowPool.h"
#include "widgets/Tabs.h"

namespace kelvarin {

/// One building: what it does and, while it can still be built, what it costs.
class BuildItem : public Component {
public:
    void Init();
    /// A building that can be built now.
    void Show(int cityId, int buildItemId);
    /// One that stands already.
    void ShowBuilt(int cityId, int buildItemId);
    void Hide() { GetNode().SetActive(false); }

private:
    void ShowTexts();
    void BuildClick() const;

    Text* _title = nullptr;
    Text* _desc = nullptr;
    int _buildItemId = 0;
    int _cityId = 0;
    Node* _jinqian = nullptr;
    Node* _mucai = nullptr;
    Text* _jinqianText = nullptr;
    Text* _mucaiText = nullptr;
    Node* _buildBtn = nullptr;
    Node* _resources = nullptr;
    bool _ableBuild = false;
};

/// Building, on two tabs: what can be built now, and what stands. Buildings count in every city.
class BuildWindow : public Component {
public:
    void Init();
    void Show(int cityId);
    void Hide() { GetNode().SetActive(false); }

private:
    /// 1 the buildable tab, 2 the built one, anything else neither.
    void FlagShow(int flag);
    void ShowBuildList();
    void ShowBuiltList();
    void Build(int buildItemId);

    int _cityId = 0;
    Flag* _buildFlag = nullptr;
    Flag* _builtFlag = nullptr;
    RowPool<BuildItem> _buildItems;
};

}  // namespace kelvarin
