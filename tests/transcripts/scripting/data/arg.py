#arguments: count
print(count * 2, sorted(k for k in globals() if not k.startswith("__")))
