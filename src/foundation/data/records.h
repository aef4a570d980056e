#pragma once

#include "foundation/data/record_field.h"

/// The player: cash, meters, and what is chosen.
struct UserDataRecord : IGameDataRecord {
    static constexpr const char* schema = "UserData";
    using IGameDataRecord::IGameDataRecord;

    RECORD_FIELD(int, money);
    RECORD_FIELD(int, nowlevel); // the chosen level, from 1
    RECORD_FIELD(int, gamePP);   // life points
    RECORD_FIELD(int, maxPP);
    RECORD_FIELD(int, unlockStarsNumber); // 0 or less gives free ride from the start
    RECORD_FIELD(float, ppAddTime);       // seconds to refill one life point
    RECORD_FIELD(float, gameOil);         // fuel
    RECORD_FIELD(float, MaxOil);
    RECORD_FIELD(float, oilAddTime); // seconds to refill the whole tank
    RECORD_FIELD(std::string, nowcar);
    RECORD_FIELD(std::string, nowScene);

    /// Seconds that a full tank lasts. It is neither loaded nor stored.
    float oilDurationTime = 180;
};

/// A way to unlock something. Its key says which.
struct UnlockTypeRecord : IGameDataRecord {
    static constexpr const char* schema = "UnlockType";
    using IGameDataRecord::IGameDataRecord;

    RECORD_FIELD(std::string, TypeName);
};

/// A paint, a set of wheels or a side rail of one bus.
struct ItemRecord : IGameDataRecord {
    static constexpr const char* schema = "Item";
    using IGameDataRecord::IGameDataRecord;

    RECORD_FIELD(bool, isunlcok);
    RECORD_FIELD(int, money);                // price
    RECORD_FIELD(std::string, resouce);      // a texture under "CarTex/"
    RECORD_FIELD(std::string, icon);         // a picture under "Icon/"
    RECORD_FIELD(engine::Color, paintcolor); // of the swatch
};

/// A bus.
struct CarRecord : IGameDataRecord {
    static constexpr const char* schema = "Car";
    using IGameDataRecord::IGameDataRecord;

    RECORD_FIELD(bool, isunlcok);
    RECORD_FIELD(int, money); // price
    RECORD_FIELD(int, nowLanLevel);
    RECORD_FIELD(int, nowLevel);    // upgrades bought
    RECORD_FIELD(int, upDateMoney); // price of one upgrade
    RECORD_FIELD(float, speed);     // top speed in km/h, before upgrades
    RECORD_FIELD(float, handl);     // steering angle in degrees, before upgrades
    RECORD_FIELD(float, speedAdd);  // what each upgrade adds
    RECORD_FIELD(float, handlAdd);
    RECORD_FIELD(std::string, toshow); // the garage's template, under "ShowBus/"
    RECORD_FIELD(std::string, fullUpdatekey);
    RECORD_FIELD(std::shared_ptr<UnlockTypeRecord>, unlockType);
    RECORD_FIELD(std::shared_ptr<ItemRecord>, nowpaint);
    RECORD_FIELD(std::shared_ptr<ItemRecord>, nowwheel);
    RECORD_FIELD(RecordList<ItemRecord>, paint_list);
    RECORD_FIELD(RecordList<ItemRecord>, wheel_list);
    RECORD_FIELD(RecordList<ItemRecord>, borad_list); // side rails

    float SpeedAt(int level) const { return speed + speedAdd * level; }
    float HandlingAt(int level) const { return handl + handlAdd * level; }
};

/// A level of the career.
struct LevelDataRecord : IGameDataRecord {
    static constexpr const char* schema = "LevelData";
    using IGameDataRecord::IGameDataRecord;

    RECORD_FIELD(bool, isunlcok);
    RECORD_FIELD(bool, isCompleted); // only such a level can be chosen
    RECORD_FIELD(bool, mission1Completed);
    RECORD_FIELD(bool, mission2Completed);
    RECORD_FIELD(bool, mission3Completed);
    RECORD_FIELD(int, unlockMoney);
    RECORD_FIELD(int, hp);
    RECORD_FIELD(int, nowStars); // the most that were earned
    RECORD_FIELD(int, money);    // paid for each new star
    RECORD_FIELD(int, exmoney);  // paid for each second left
    RECORD_FIELD(int, weather);  // 1 to 4, or 0 for any
    RECORD_FIELD(float, Time);   // the limit, in seconds
    RECORD_FIELD(float, g3st);   // seconds that must be left for the third star
    RECORD_FIELD(float, g2st);
    RECORD_FIELD(float, g1st);
    RECORD_FIELD(float, best);
    RECORD_FIELD(std::string, showName);
    RECORD_FIELD(std::string, belongscene);
    RECORD_FIELD(std::string, mission1); // the texts of the three tasks
    RECORD_FIELD(std::string, mission2);
    RECORD_FIELD(std::string, mission3);
};

/// A map of the map select.
struct SceneDataRecord : IGameDataRecord {
    static constexpr const char* schema = "SceneData";
    using IGameDataRecord::IGameDataRecord;

    RECORD_FIELD(bool, isunlcok);
    RECORD_FIELD(int, money); // price
    RECORD_FIELD(int, itemSkin);
    RECORD_FIELD(float, light);
    RECORD_FIELD(std::string, sceneName);
    RECORD_FIELD(std::string, viewImage); // a picture under "Icon/"
    RECORD_FIELD(std::string, roadTexture);
    RECORD_FIELD(std::string, cliffTexture);
    RECORD_FIELD(std::string, groundTexture);
    RECORD_FIELD(std::string, twoTexture);
    RECORD_FIELD(std::string, bottomTexture);
    RECORD_FIELD(std::string, skymat);
    RECORD_FIELD(std::string, info);
    RECORD_FIELD(std::string, sceneShowName);
    RECORD_FIELD(engine::Color, lightColor);
    RECORD_FIELD(engine::Color, skyColor);
};
