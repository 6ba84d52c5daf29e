{"appId": "sample-app", "splashId": "sample-splash", "bannerPosition": 1}
