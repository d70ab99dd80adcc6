local ui = require("lib.ui")
local t=ui.theme
local rows={}
for i=1,5 do rows[i]=ui.card{size={0,110}, ui.icon{icon="Image/property/"..i,anchor="left",at={16,2},size=72}, ui.text{text="这是一段很长的说明文字，<color=#00A050>带颜色</color>，还有 English words 和表情🎓。",font=24,bold=false,align="Left",inset={100,8,190,12}}, ui.button{text="1234.5",icon="money",size={170,72},anchor="right",at={-12,2}}} end
return {["zz"]=ui.popup{"Gift",title="建造新楼",size={660,1040},
 ui.tabs{anchor="top",ui.tab{text="修建",on=true},ui.tab{text="属性"},ui.tab{text="统计"}},
 ui.scroll{inset={0,90,0,420},rows},
 ui.column{anchor="bottom",gap=14,
  ui.row{gap=10,ui.chip{icon="money",text="12345"},ui.chip{icon="diamond",text="20"},ui.icon{icon="star"},ui.icon{icon="gold_star"},ui.switch{on=true}},
  ui.bar{value=0.4,percent=true,size={500,36}},
  ui.row{gap=10,ui.image{sprite=ui.art.sprite(64,{ui.art.ellipse(64,nil,t.blue,{stroke=12})}),fill=0.7,fill_method="Clockwise"},ui.round_button{icon="⚙️",ui.red_point{active=true}},ui.image{emoji="🍚",grey=true},ui.switch{},ui.button{text="不可用",interactable=false}},
  ui.row{gap=20,ui.button{text="领取",color=t.gold},ui.advert_button{text="双倍领取",size={280,84}}}}}}
