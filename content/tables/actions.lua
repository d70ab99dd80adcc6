-- What people do at item points, at graduation and in special events. Items name a row by its key.
--
--   clip   the animation state; it loops unless the row says `once`
--   sound  a sound's name; it lasts as long as the action
--   props  keys of props.lua, held meanwhile
return {
    -- Anywhere

    -- Stands about; also what an unreadable action falls back to.
    stand = { id = 1, clip = "XueSheng_daiji_01" },
    -- Sits and waits.
    sit = { id = 2, clip = "XueSheng_zuozhedaiji_01" },
    -- Sits and fidgets.
    sit_restless = { id = 3, clip = "XueSheng_zuozhedaiji_02" },
    -- Seated, thumbing a phone.
    phone = { id = 4, clip = "sit_phone", props = { "phone" } },
    -- Stands at a shelf, reaching for one thing and then another.
    browse = { id = 5, clip = "browse" },

    -- Dormitory

    -- Lies asleep.
    sleep = { id = 10, clip = "XueSheng_sushe_shui", sound = "ShuiJiao" },
    -- Lies still.
    lie = { id = 11, clip = "XueSheng_sushe_shui" },
    -- Stands at a basin, rubbing hands.
    wash_hands = { id = 12, clip = "XueSheng_sushe_xishou", sound = "XiShou" },
    -- Stands brushing teeth, mug in the left hand.
    brush_teeth = {
        id = 13, clip = "brush_teeth", sound = "ShuaYa", props = { "toothbrush", "mug" },
    },
    -- Bends over a basin and splashes the face.
    wash_face = { id = 14, clip = "wash_face", sound = "XiShou" },
    -- Stands scrubbing hair and arms.
    shower = { id = 15, clip = "shower", sound = "XiZao" },
    -- Sits on the toilet, straining.
    toilet = { id = 16, clip = "XueSheng_dunkeng_2", sound = "DunCeSuo" },
    -- Bends and stuffs clothes into a machine.
    laundry = { id = 17, clip = "load_washer", sound = "XiYiJi" },
    -- Seated, typing.
    type = { id = 18, clip = "type", sound = "QiaoJianPan" },
    -- Seated, hammering the keys and punching the air.
    game = { id = 19, clip = "play_game", sound = "QiaoJianPan" },

    -- Lessons

    -- Seated, writing.
    write = { id = 20, clip = "write", props = { "pen" } },
    -- Seated, reading a book held up.
    read = { id = 21, clip = "read", sound = "FanShu", props = { "book" } },
    -- Seated, hand up and eager.
    raise_hand = { id = 22, clip = "raise_hand" },
    -- Stands talking and pointing.
    lecture = { id = 23, clip = "lecture", props = { "pointer" } },
    -- Stands pouring from the right hand into the left.
    experiment = { id = 24, clip = "pour", sound = "HuaXue", props = { "test_tube", "flask" } },
    -- Seated, both hands on a keyboard, swaying.
    piano = { id = 25, clip = "play_piano", sound = "TanGangQin" },
    -- Seated, singing with one arm out.
    sing = { id = 26, clip = "sing", sound = "ChangGe", props = { "microphone" } },
    -- Seated, dabbing at a canvas in front.
    paint = { id = 27, clip = "paint", sound = "HuaHua", props = { "brush", "palette" } },
    -- Stands explaining a picture.
    sketch = { id = 28, clip = "lecture", sound = "HuaHua", props = { "brush", "palette" } },

    -- Graduation; the code asks for these two by id

    -- Stands proud, waving, until everyone has come.
    pose = { id = 37, clip = "pose" },
    -- Jumps with both arms up.
    photo = { id = 114, clip = "cheer" },

    -- Kitchens

    -- Seated, eating from a bowl.
    eat = { id = 40, clip = "eat", sound = "ChiFan", props = { "chopsticks", "bowl" } },
    -- Stands, scoops once and tips it out in front; under a second.
    serve_food = { id = 41, clip = "ladle", once = true, props = { "ladle" } },
    -- Stands tossing a wok and stirring.
    stir_fry = { id = 42, clip = "stir_fry", sound = "ChaoCai", props = { "spatula", "wok" } },
    -- Stands stirring a pot with the right hand.
    deep_fry = { id = 43, clip = "stir", sound = "YouZha", props = { "ladle" } },
    -- Stands rolling dough with both hands.
    knead = { id = 44, clip = "knead", props = { "rolling_pin" } },
    -- Stands chopping fast.
    chop = { id = 45, clip = "chop", sound = "QieCai", props = { "cleaver" } },
    -- Stands whittling something held in the left hand.
    carve = { id = 46, clip = "carve", props = { "knife", "radish" } },
    -- Stands turning skewers and fanning them.
    grill = { id = 47, clip = "grill", sound = "YouZha", props = { "fan", "skewers" } },
    -- Stands shaking a cocktail beside the ear.
    shake = { id = 48, clip = "shake", props = { "shaker" } },

    -- Counters

    -- Stands talking with the hands.
    talk = { id = 50, clip = "talk" },
    -- Seated, talking with the hands.
    sit_talk = { id = 51, clip = "sit_talk" },
    -- Stands bent over a desk, signing.
    sign = { id = 52, clip = "sign", props = { "pen" } },
    -- Seated, stamping papers.
    stamp = { id = 53, clip = "stamp", props = { "stamp" } },
    -- Stands holding a phone out to be scanned.
    pay = { id = 54, clip = "pay", props = { "phone" } },
    -- Stands sweeping goods past a scanner.
    scan = { id = 55, clip = "scan", props = { "scanner" } },
    -- Stands, bends for something and holds it out once; under a second.
    hand_over = { id = 56, clip = "hand_over", once = true },
    -- Seated, leaning forward with the right hand out.
    examine = { id = 57, clip = "examine", props = { "stethoscope" } },
    -- Seated, on the telephone.
    call = { id = 58, clip = "sit_call", sound = "DianHua", props = { "phone" } },
    -- Stands stiff with the arms held out.
    hold_still = { id = 59, clip = "arms_out" },

    -- Sport

    -- Bounces a ball; the clip raises "PaiQiu".
    dribble = { id = 60, clip = "dribble", sound = "PaiQiu" },
    -- Jumps and shoots; the clip raises "TouLan".
    shoot = { id = 61, clip = "shoot", sound = "JinQiu" },
    -- Runs on the spot.
    run = { id = 62, clip = "XueSheng_pao", sound = "ChuanQi" },
    -- Stands pressing a barbell overhead.
    lift = { id = 63, clip = "lift", sound = "YongLi", props = { "barbell" } },
    -- Seated, pulling a bar down from overhead.
    pull_down = { id = 64, clip = "pull_down", sound = "YongLi" },

    -- Trouble on the campus, played without props

    -- Stands throwing punches.
    fight = { id = 70, clip = "SJSJ_daren" },
    -- Stands wagging a finger, the other hand on the hip.
    argue = { id = 71, clip = "argue" },
    -- Stands sobbing into both hands.
    cry = { id = 72, clip = "cry" },
    -- Doubled over, clutching the stomach.
    bellyache = { id = 73, clip = "bellyache" },
    -- Dances wildly.
    dance = { id = 74, clip = "dance" },
    -- Stands shouting.
    shout = { id = 75, clip = "Suguan_hanhua" },
}
