"""The three help pages: 620 px wide text pictures on a transparent background (the help
screen's parchment frame shows through), headings in red, text in dark brown."""

from PIL import Image

import gfx
import ui
from gfx import Pen

WIDTH = 620
TEXT = (0x4A, 0x2A, 0x10)
HEAD = (0xB0, 0x20, 0x18)
SIZE = 22

QUESTIONS = [
    ("第一次玩？", "在帮助里点「新手教学」，跟着提示打两局教学牌：第一课血战到底（换三张、定缺、出牌、碰、杠、胡，牌摸完查花猪、查大叫），第二课血流成河（胡了不离桌，还能再胡）。每步都可「跳过」，教学局不计金币、任务和战绩。"),
    ("金币不够怎么办？", "每日签到可领200～1700金币（连续签到7天逐日增加）；完成每日任务和成长任务领奖励；金币不足时每天可领2次破产补助，每次1000金币；也可在商城购买。"),
    ("为什么进不了这个场？", "每个场都有金币范围，金币不足或超过上限时请换一个场；「快速游戏」会随机进入一个合适的场。"),
    ("超时不操作会怎样？", "换三张限时15秒，其余操作30秒，超时由系统自动换牌、定缺、过牌或出牌。"),
    ("怎样出牌？", "轮到你出牌时，按住要打的牌向上拖出手牌，松手即打出；点一下牌只是把它抬起，再点一下放下。在「设置」里打开「再点出牌」后：点一下抬起，再点一下抬起的牌即打出，点别处放下。"),
    ("牌上的「叫」是什么？", "打出带「叫」的牌后，手牌即可听牌。"),
    ("中途退出会怎样？", "未胡牌的玩家中途退出将被扣分，已胡牌的玩家退出不扣分。"),
    ("怎样修改昵称和性别？", "点击大厅左上角的头像；昵称不能含有敏感词。"),
    ("怎样调节音量？", "在「设置」里拖动音乐和音效滑块。"),
    ("「设置」里的选项", "出牌提示：标出电脑会打的牌和会选的操作。超时托管：连续两次超时后由电脑代打。电脑强度：简单、普通、困难、大师；大师每步先把看不到的牌按多种可能推演到底再决定，最强，也想得稍久。动画速度：「快速」让电脑出牌和动画快一倍，你的出牌时间不变。自动胡：能胡时自动胡牌。再点出牌：再点一下抬起的牌即打出。大号牌字：手牌、出牌和玩家信息放大，下一局起生效。"),
    ("支付遇到问题？", "请在「设置」中点击「联系客服」。"),
]

RULES = [
    ("牌", "万、条、筒三门，每门1～9各4张，共108张，没有字牌。"),
    ("开局", "随机定庄，每人13张，庄家14张，庄家先出牌。"),
    ("换三张", "开局每人选3张牌，与随机一家交换。"),
    ("定缺（血战到底）", "每人选定一门缺牌，须先打完这一门；不能碰、杠缺门的牌，手中还有缺门的牌不能胡。"),
    ("吃碰杠", "只能碰、杠、胡，不能吃。"),
    ("胡牌", "4组顺子或刻子加1对将，或七对；手牌最多两门花色（缺一门）；至少1番。"),
    ("血战到底", "一家胡牌后离场，其余玩家继续，直到三家胡牌或牌摸完。"),
    ("血流成河", "不定缺；胡牌后不离场，可以继续胡，直到牌摸完；胡过的玩家不能碰，只有不影响听牌时才能杠。"),
    ("一炮多响", "一张牌可以多家同时胡；别人补杠时可以抢杠胡。"),
    ("刮风下雨", "杠牌立即收钱：暗杠每家付2倍底注；直杠由放杠者付2倍底注；弯杠每家付1倍底注。"),
    ("自摸与点炮", "自摸：每位未离场的玩家各付一份；点炮：放炮者付。"),
    ("流局", "查花猪——手中三门都有或有缺门牌者为花猪，赔每位非花猪玩家16倍底注；查大叫——没听牌的玩家按听牌玩家的最大番赔付，并退回收到的杠钱。"),
]

FANS = [
    ("平胡", "普通胡牌", "1"), ("碰碰胡", "全是刻子加一对将", "2"), ("清一色", "只有一门花色", "3"),
    ("幺九", "每组牌和将都带1或9", "3"), ("七对", "七个对子", "3"), ("清碰", "清一色的碰碰胡", "4"),
    ("将碰", "全是2、5、8的碰碰胡", "4"), ("龙七对", "七对中有四张相同的牌", "4"), ("清七对", "清一色的七对", "5"),
    ("清幺九", "清一色的幺九", "5"), ("青龙七对", "清一色的龙七对", "6"),
]
ADDITIONS = ("加番：天胡 +6、地胡 +6、杠上开花 +1、杠上炮 +1、抢杠 +1、每个根（手中四张相同）+1、每个杠 +1。最高4番封顶。"
             "每家付：底注 × 2^(番数-1)，即1番1倍、2番2倍、3番4倍、4番8倍。")


def _stack(parts, gap=6):
    h = sum(p.size[1] for p in parts) + gap * (len(parts) - 1) + 16
    out = Image.new("RGBA", (WIDTH, h), (0, 0, 0, 0))
    y = 8
    for p in parts:
        out.alpha_composite(p, (0, y))
        y += p.size[1] + gap
    return out


def _title(text):
    pen = Pen(WIDTH, 44, 2)
    pen.text((WIDTH / 2, 22), text, 28, HEAD, gfx.FONT_SANS_BOLD)
    pen.rrect((WIDTH / 2 - 140, 40, WIDTH / 2 + 140, 41.5), 0.5, gfx.rgba(HEAD, 120))
    return pen.done()


def _heading(text, bullet=True):
    pen = Pen(WIDTH, 34, 2)
    x = 8
    if bullet:
        pen.polygon([(x, 17), (x + 7, 10), (x + 14, 17), (x + 7, 24)], HEAD)
        x += 22
    pen.text((x, 17), text, SIZE + 1, HEAD, gfx.FONT_SANS_BOLD, anchor="lm")
    return pen.done()


def _indent(img, dx=30):
    out = Image.new("RGBA", (WIDTH, img.size[1]), (0, 0, 0, 0))
    out.alpha_composite(img, (dx, 0))
    return out


def familiar_question():
    parts = [_title("常见问题")]
    for q, a in QUESTIONS:
        parts.append(_heading(q))
        parts.append(_indent(ui.paragraph(a, WIDTH - 50, SIZE, TEXT)))
    return _stack(parts)


def basic_play():
    parts = [_title("基本玩法（四川血战麻将）")]
    for head, text in RULES:
        parts.append(_heading(head))
        parts.append(_indent(ui.paragraph(text, WIDTH - 50, SIZE, TEXT)))
    return _stack(parts)


def fan_table():
    row_h, head_h = 40, 44
    cols = [(0, 150), (150, 530), (530, WIDTH)]
    h = head_h + row_h * len(FANS) + 4
    pen = Pen(WIDTH, h, 2)
    pen.rrect((2, 2, WIDTH - 2, h - 2), 10, (0x8B, 0x5A, 0x2B, 200))
    pen.rrect((3.5, 3.5, WIDTH - 3.5, h - 3.5), 9, (0xFB, 0xF3, 0xE0, 230))
    pen.fill_mask(pen.mask_rrect((3.5, 3.5, WIDTH - 3.5, head_h + 2), 9), gfx.rgba((0xB0, 0x2A, 0x20)))
    for (x0, x1), label in zip(cols, ("番型", "说明", "番")):
        pen.text(((x0 + x1) / 2, 2 + head_h / 2), label, SIZE + 1, (255, 240, 200), gfx.FONT_SANS_BOLD)
    for i, (name, desc, fan) in enumerate(FANS):
        y = 2 + head_h + i * row_h
        if i % 2 == 1:
            pen.rrect((3.5, y, WIDTH - 3.5, y + row_h), 0, (0xF0, 0xDC, 0xB4, 200))
        pen.rrect((3.5, y + row_h - 0.6, WIDTH - 3.5, y + row_h + 0.6), 0, (0x8B, 0x5A, 0x2B, 90))
        pen.text(((cols[0][0] + cols[0][1]) / 2, y + row_h / 2), name, SIZE, HEAD, gfx.FONT_SANS_BOLD)
        pen.text((cols[1][0] + 14, y + row_h / 2), desc, SIZE, TEXT, gfx.FONT_WQY, anchor="lm")
        pen.text(((cols[2][0] + cols[2][1]) / 2, y + row_h / 2), fan, SIZE + 2, HEAD, gfx.FONT_SANS_BOLD)
    for x in (cols[1][0], cols[2][0]):
        pen.rrect((x - 0.6, 2 + head_h, x + 0.6, h - 3), 0, (0x8B, 0x5A, 0x2B, 120))
    return pen.done()


def calculate_fan():
    parts = [_title("番型计算"), fan_table(), _heading("加番与赔付"), _indent(ui.paragraph(ADDITIONS, WIDTH - 50, SIZE, TEXT))]
    return _stack(parts, 10)


def files():
    # "CaculateFan" is the name the help screen asks for
    return {"FamiliarQuestion.png": familiar_question(), "BasicPlay.png": basic_play(), "CaculateFan.png": calculate_fan()}
