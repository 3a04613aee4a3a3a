	.mr_rweu_Alpha align(0x1000) MIN_SIZE(0xffc)	:
	.rmr_rweu_Alpha ROM_NOCOPY(.mr_rweu_Alpha)	:
	.mr_rweu_Beta align(0x1000) MIN_SIZE(0xffc)	:
	.rmr_rweu_Beta ROM_NOCOPY(.mr_rweu_Beta)	:
