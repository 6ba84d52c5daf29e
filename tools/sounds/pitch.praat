# Prints the time and pitch of every voiced frame.
form Pitch track
    sentence source
    positive lowest
    positive highest
endform
Read from file: source$
To Pitch: 0.005, lowest, highest
frames = Get number of frames
for frame to frames
    hertz = Get value in frame: frame, "Hertz"
    if hertz <> undefined
        time = Get time from frame number: frame
        appendInfoLine: time, " ", hertz
    endif
endfor
