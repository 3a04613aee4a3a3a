	.mr_rweu_Sensor align(0x1000) MIN_SIZE(0x1000)	:
	.mr_rweu_Display align(0x1000) MIN_SIZE(0x1000)	:
