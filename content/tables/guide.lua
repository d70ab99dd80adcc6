-- The tutorial's sequences. 1 to 4 are the opening; the others start on an occasion in play.
local steps = require("lib.guide_steps")

local say, look_at, press, unless = steps.say, steps.look_at, steps.press, steps.unless

local BEDROOM, COOKERY = { "dormitory", 4 }, { "cookery" }
local TEACHING, CANTEEN, CLINIC = { "teaching" }, { "canteen" }, { "clinic" }
local THIRD_BED, COOK_ROW = 3, 2
local BUILDING_VIEW, CAMPUS_VIEW = 46, 60

local BUY = "NewBuilding/Container/Content/Buy"
local LEVEL_UP = "LvUpPanel/Container/BuildContent/Selected/CostButton"
local STAFF_LIST = "ZhaoMuYuanGong/Container/Content/ScrollView/Content"
local TASK = "Main/TaskButton"

return {
    steps.sequence(1, {
        say("你就是新来的校董吧？我是*咕咕*，\n教务主任，全校唯一熬夜不困的。"),
        say("学校现在一穷二白。\n不过你看，*第一位新生*来啦！"),
        steps.follow_student("BaoDao"),
        say("新生先到*报到处*。\n填表，盖章，还有最要紧的——"),
        steps.follow_student("ZhuCe"),
        say("*交学费*！多么悦耳的声音。\n跟上，看看住得怎么样。"),
        steps.follow_student("JinRuSuShe"),
        look_at(BEDROOM),
        say("住进寝室，每小时都交*住宿费*。\n有空床，就会有新同学。"),
    }),

    steps.sequence(2, {
        unless(steps.built(TEACHING), {
            say("等等，我们好像……还没有教室？"),
            look_at(TEACHING, BUILDING_VIEW),
            say("趁家长还没发现，\n快在这儿盖一栋*教学楼*！"),
            steps.tap_building(TEACHING),
            press(BUY),
            look_at(TEACHING, BUILDING_VIEW),
        }),
        unless(steps.claimed(1), {
            say("这才像个学校！\n还顺手完成了*任务*，奖金别忘了领。"),
            press(TASK),
        }),
        unless(steps.built(CANTEEN), {
            look_at(CANTEEN, BUILDING_VIEW),
            say("咕——不是我叫，是同学们的肚子。\n再盖个*食堂*吧。"),
            steps.tap_building(CANTEEN),
            press(BUY),
            look_at(CANTEEN, BUILDING_VIEW),
        }),
        unless(steps.claimed(2), { press(TASK, 0.8) }),
        unless(steps.at_level(BEDROOM, THIRD_BED, 2), {
            look_at(BEDROOM),
            say("想多招学生，就得多摆床。\n*点一下寝室*，添点家具。"),
            steps.tap_room(BEDROOM),
            steps.select_item(THIRD_BED),
            unless(steps.at_level(BEDROOM, THIRD_BED, 1), { press(LEVEL_UP) }),
            say("家具还能*升级*。\n睡得越香，住宿费交得越爽快。"),
            press(LEVEL_UP),
            steps.close_drawer(),
        }),
    }),

    steps.sequence(3, {
        unless(steps.staffed(CANTEEN, "cook"), {
            look_at(CANTEEN, BUILDING_VIEW),
            say("打饭的有了，还差做饭的*厨师*。\n别看我，我只会抓田鼠。"),
            press("Main/RightBottom/UIButton (2)"),
            steps.press_in_row(STAFF_LIST, COOK_ROW, "GuYongBtn"),
            say("开饭喽！不过员工每小时都要领*工资*，\n够用就好。"),
            press("ZhaoMuYuanGong/Container/Close"),
        }),
        look_at(BEDROOM, CAMPUS_VIEW),
        say("电话响了，是*校长*！他只管拉赞助。\n头一回算见面礼，不用看广告。"),
        press("Main/Right/Schoolmaster"),
        press("AD/Container/Content/Buttons/Watch"),
    }),

    -- Apart from 3, so that a player who quits here is not given the gift again.
    steps.sequence(4, {
        say("*拖动*看看校园，*捏合或滚轮*能缩放。\n教室还缺老师，跟着*任务*走就对了。"),
        say("学校就交给你啦。\n大白天的，我先去补个觉，咕！"),
    }),

    steps.sequence(100, {
        say("校董，账上有钱了！\n可同学们的喷嚏，把我都吵醒了。"),
        look_at(CLINIC, BUILDING_VIEW),
        say("*健康*见底，学生是会退学的。\n在这儿盖间*医务室*吧。"),
        steps.tap_building(CLINIC),
    }),

    steps.sequence(200, {
        say("咕咕咕！我们评上*一星学校*啦！\n我激动得掉了三根毛。"),
        say("家具等级越高，星级就越高。\n到了*四星*，还能开分校。"),
        say("想再快一点？*卡牌*能让全校沾光，\n还有免费的可以抽。"),
        press("Main/RightBottom/CardButton"),
    }),

    steps.sequence(300, {
        say("*三星名校*！\n现在我出门，别的鸟都管我叫咕老师。"),
        say("再添一颗星，就能开*分校*了。\n打开地图看看，我已经闻到香味了。"),
        press("Main/RightTop/Btns/Btn_Map"),
    }),

    steps.sequence(303, {
        say("欢迎来到*厨艺学院*！\n先说好，猫头鹰不是食材。"),
        look_at(COOKERY, BUILDING_VIEW),
        say("先在这儿盖*烹饪楼*，才能点火开课。\n批改作业的事，请务必交给我。"),
        say("两个校区用*同一个钱包*。\n想回去看看，随时打开地图。"),
    }),
}
