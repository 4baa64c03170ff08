#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed inputs of CommandsFuzz: short command sequences in the byte layout that
# CommandsFuzz.cpp reads (answers for the boxes, then the command and its arguments).
import os
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "CommandsFuzz"))
# The typed texts of CommandsFuzz.cpp, in its order.
T=["0","1","2","3","-1","0.5","10","90","45","-30","360","100","1e39","3e38","-3e38","1E-30","abc","","2abc","0,5","&H2","5D-1","32767","-32768","32768","10000","0.001","1e20","-1e20","12,5","1 2.5","&HFFFF","3.40282347e38","-3.40282347E+38","1e-400","0.0000001","7","20"]
def t(s): return [T.index(s)]
def answers(a, msg):
    out=[len(a)]
    for x in a:
        if x is None: out += [0]            # cancel
        else: out += [1] + t(x)
    return out + list(msg)
tools={"none":0,"line":1,"point":2,"circle":3,"text":4,"move":5,"window":6,"rect":7}
def step(cmd, *args, ans=(), msg=(0,0)):
    return answers(ans, msg) + [cmd] + list(args)
def tool(name): return step(0, tools[name])
def typed(x,y): return step(7, *t(x), *t(y))
def press(x,y,fx=0,fy=0): return step(3, x & 255, fx, y & 255, fy)  # x + fx/256, y + fy/256
seeds = {
 "far-move": tool("line")+typed("3e38","0")+typed("-3e38","0")+tool("move")+typed("3e38","0")+typed("10","10"),
 "far-circle": tool("circle")+typed("3e38","0")+typed("-3e38","0")+typed("3e38","1"),
 "triangle-hatch": tool("line")+press(0,0)+press(20,0)+press(0,20)+step(10)+step(16, ans=("2","45")),
 "hatch-cancelled": tool("line")+press(0,0)+press(20,0)+press(0,20)+step(10)+step(16, ans=("2",None)),
 "scale-then-rotate": tool("rect")+typed("0","0")+typed("20","10")+step(12, ans=("1","2"))+step(12, ans=("3","90","0","0")),
 "circular-array": tool("line")+press(0,0)+press(10,0)+press(10,10)+step(14, ans=("45","0","0","7"), msg=(3,3)),
 "scale-array-overflow": tool("line")+typed("3e38","0")+typed("1","1")+step(15, ans=("10","3")),
 "window-clip": tool("line")+press(-30,-30)+press(30,-30)+press(0,30)+step(10)+step(17, ans=("-30","20","20","-30"), msg=(1,1))+step(18),
 "curves": tool("point")+press(0,0)+press(10,10)+press(20,0)+press(30,10)+press(40,0)+step(19,1)+step(20),
 "answers-refused": tool("line")+press(0,0)+press(10,0)+step(12, ans=("2abc","0,5","","&H2","5D-1")),
 # The five-point curve's last piece overshot (0, the largest single) by a rounding step: y = inf.
 "five-point-overshoot": tool("point")+press(-82,-44,0,202)+press(-61,38,75,158)+typed("0","3.40282347e38")+step(20),
 "polygon": step(21, 30) + list(b"4\r\n0,0\r\n10,0\r\n10,10\r\n0,10\r\n") + step(12, ans=("1","3e38")),
}
for name, data in seeds.items():
    open(name,"wb").write(bytes(d & 255 for d in data))
