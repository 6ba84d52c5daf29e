# Resynthesises source.wav in a folder with the tiers beside it, as result.wav.
form Reshape
    sentence folder
    positive lowest
    positive highest
endform
Read from file: folder$ + "/source.wav"
manipulation = To Manipulation: 0.005, lowest, highest
Read from file: folder$ + "/PitchTier"
plusObject: manipulation
Replace pitch tier
Read from file: folder$ + "/DurationTier"
plusObject: manipulation
Replace duration tier
selectObject: manipulation
# Praat stretches unvoiced stretches in random pieces.
random_initializeWithSeedUnsafelyButPredictably (1)
Get resynthesis (overlap-add)
Save as WAV file: folder$ + "/result.wav"
