-- What students say, and the percent `chance` that they say it.
--
-- A set with a `room` is used in rooms of that type while the poorest item there that serves its
-- `need` can still be improved: "@" becomes that item's name and "#" 建造 or 升级.
local function anywhere(bubble, chance, lines)
    return { bubble, chance = chance, lines = lines }
end

local function inside(room, need, bubble, lines)
    return { bubble, room = room, need = need, chance = 30, lines = lines }
end

return {
    anywhere("clean_bad", 10, { "头发有点油了……", "这件衣服还能再穿一天吧？", "好想冲个澡。" }),
    anywhere("satiety_bad", 10, { "肚子在唱歌。", "还有多久开饭？", "那朵云好像包子。" }),
    anywhere("mood_bad", 10, { "好无聊啊——", "今天不太想说话。", "快乐去哪儿了？" }),
    anywhere("health_bad", 10, { "阿嚏！", "嗓子有点痒。", "怎么走两步就喘……" }),
    anywhere("clean_worse", 25, { "苍蝇都绕着我飞。", "袜子自己站起来了！" }),
    anywhere("satiety_worse", 25, { "饿得能吃下课本。", "同桌看起来像鸡腿……" }),
    anywhere("mood_worse", 25, { "我想回家。", "笑不出来，真的。" }),
    anywhere("health_worse", 25, { "天花板在转……", "我觉得我还能抢救一下。" }),
    anywhere("mood_worst", 70, { "这学我上不下去了！", "再这样我就退学！" }),
    anywhere("health_worst", 70, { "救……命……", "再不看病，只能休学了。" }),
    anywhere("queue_too_long", 40, { "这队排到明年了吧！", "人也太多了，溜了。", "不排了不排了。" }),
    anywhere("something_to_do", 6, { "哎呀，差点忘了！", "计划有变！", "先去办点正事。" }),
    anywhere("drop_out", 100, { "世界那么大，我去别处看看。", "差评！再见！", "我妈喊我转学。" }),
    anywhere("graduate", 50, { "我毕业啦！", "母校，我会想你的！", "终于不用早起了！", "茄子——" }),

    inside("bedroom", "mood", "mood_bad", { "要是能#@就好了。", "隔壁寝室都#@了！" }),
    inside("bedroom", "health", "health_bad", { "睡得腰疼，求#@。" }),
    inside("bedroom", "clean", "clean_bad", { "寝室该#@啦。" }),
    inside("washroom", "clean", "clean_bad", { "洗了个寂寞，快#@吧。" }),
    inside("washroom", "clean", "clean_worse", { "再不#@，我就腌入味了！" }),
    inside("laundry", "clean", "clean_bad", { "衣服堆成山了，请#@！" }),
    inside("canteen", "satiety", "satiety_bad", { "没吃饱，建议#@。" }),
    inside("canteen", "satiety", "satiety_worse", { "校长，#@吧，孩子饿！" }),
    inside("canteen", "satiety", "queue_too_long", { "抢不到饭，快#@呀！" }),
    inside("classroom", "study", "mood_bad", { "听不进去，除非#@。" }),
    inside("toilet", "health", "queue_too_long", { "憋不住了，快#@！" }),
    inside("toilet", "clean", "clean_bad", { "讲卫生，从#@开始。" }),
    inside("shop", "mood", "mood_bad", { "没什么想买的，#@试试？" }),
    inside("shop", "mood", "queue_too_long", { "想花钱都这么难，#@吧。" }),
    inside("parcels", "mood", "queue_too_long", { "取个件好慢，该#@了。" }),
    inside("parcels", "mood", "mood_bad", { "我的件呢？先#@吧。" }),
    inside("clinic", "health", "health_bad", { "热水不管用，得#@。" }),
    inside("clinic", "health", "health_worse", { "大夫说，要#@才治得好。" }),
    inside("gym", "health", "health_bad", { "练不出效果，申请#@。" }),
    inside("library", "mood", "mood_bad", { "（小声）能不能#@？" }),
}
