#pragma once

#include "frontend/unlocking/unlock_type_panel.h"
#include "services/analytics/analytics_event.h"

/// What every unlock-all offer has, whatever its records. Its panel's price and ways are authored.
class UnlockAllOffer : public AnalyticsEvent {
public:
    engine::Ref<UnlockTypePanel> unlockTypePanel;
    /// Notifications that a success posts.
    std::vector<std::string> unlockSuccessMessages{""};

    /// Shows or hides the offer's own object.
    void FreshState() { Object().SetActive(IsInShowCondition()); }
    void PurchaseRewardEvent() { FreshState(); }

    virtual void UnlockAllSuccess() = 0;
    virtual bool IsInShowCondition() const = 0;

protected:
    void AnnounceSuccess();

private:
    void OnFirstFrame() override;

    DESCRIBE(UnlockAllOffer, AnalyticsEvent, unlockTypePanel, unlockSuccessMessages, FreshState, PurchaseRewardEvent,
             UnlockAllSuccess, IsInShowCondition)
};

/// One price for a whole list of records, on offer while any of them is locked.
/// A concrete offer names UnlockAllOffer as its base in DESCRIBE.
template <GameDataRecord T>
class UnlockAllItems_Base : public UnlockAllOffer {
public:
    RecordList<T> allDatas;

    static bool HasLockItems(const RecordList<T>& records) {
        return std::ranges::any_of(records, [](const auto& record) { return !record->isunlcok; });
    }

    void SetDatas(RecordList<T> records) {
        allDatas = std::move(records);
        FreshState();
    }

    void UnlockAllSuccess() override {
        for (const auto& record : allDatas)
            SetItemUnlock(*record);
        AnnounceSuccess();
    }

    virtual void SetItemUnlock(T& record) { record.isunlcok = true; }
    bool IsInShowCondition() const override { return HasLockItems(allDatas); }
};

/// The offer for goods such as buses, which so far unlock as anything else does.
template <GameDataRecord T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {
public:
    void SetItemUnlock(T& record) override { UnlockAllItems_Base<T>::SetItemUnlock(record); }
};
