-- The campuses on offer. One opens once the player has `needStar` stars in all and holds
-- `unlockCost`, which is not taken. One that needs 100000 stars is listed but not offered.
-- The stars that a locked campus starts with count too. So asking for 3 would open the second
-- just short of the first's third star, and the tutorial would never celebrate that.
return {
    {
        id = 1, name = "马洛芬学院", des = "梦开始的地方。从四个学生起步，办成人人向往的名校。",
        needStar = 0, unlockCost = 0,
    },
    {
        id = 2, name = "马洛芬厨艺学院", des = "煎炒烹炸样样教。这里的作业，是真的可以吃掉。",
        needStar = 4, unlockCost = 50000,
    },
    {
        id = 3, name = "神秘新校区", des = "图纸还在校长的抽屉里，抽屉的钥匙还没找到。敬请期待！",
        needStar = 100000, unlockCost = 0,
    },
}
