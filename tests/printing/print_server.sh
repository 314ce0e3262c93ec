#!/bin/sh
# The printing statements of a running program against a private print
# server: cupsd in the foreground with its own configuration and socket in
# a scratch folder. Its queues hand every job to a backend that copies it
# to a file of its own. The program lists the queues, sets and reads the
# paper form of one described by a PPD, and prints a text file and the
# graphics window there. Without cupsd (or when it does not come up) the
# test is skipped (exit 77) with the reason.
# Usage: print_server.sh PROGRAM
program="$1"
cupsd=/usr/sbin/cupsd
[ -x "$cupsd" ] || { echo "skipped: no cupsd on this machine"; exit 77; }
root=$(mktemp -d /tmp/velko-cups-XXXXXX) || exit 1
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT
chmod 777 "$root"
mkdir -p "$root/etc/ppd" "$root/spool" "$root/tmp" "$root/cache" "$root/run" "$root/log" "$root/bin/backend" \
    "$root/jobs" "$root/home"
chmod 777 "$root/tmp" "$root/jobs"
ln -s /usr/lib/cups/daemon "$root/bin/daemon"
cat > "$root/etc/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
Order allow,deny
Allow all
</Location>
<Policy default>
<Limit All>
Order deny,allow
Allow all
</Limit>
</Policy>
CONF
cat > "$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/tmp
CacheDir $root/cache
StateDir $root/run
ServerBin $root/bin
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
Printcap $root/run/printcap
CONF
for q in forms rawq; do
    printf '<Printer %s>\nInfo %s\nDeviceURI capture:%s\nState Idle\nAccepting Yes\nShared No\n</Printer>\n' \
        "$q" "$q" "$root/jobs/$q" >> "$root/etc/printers.conf"
done
printf '<Printer office>\nDeviceURI ipp://printhost.example/printers/office\nState Idle\nAccepting Yes\n</Printer>\n' \
    >> "$root/etc/printers.conf"
cat > "$root/etc/ppd/forms.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FORMS.PPD"
*Manufacturer: "Test"
*Product: "(Forms)"
*ModelName: "Forms"
*ShortNickName: "Forms"
*NickName: "Forms"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/vnd.cups-raw 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea A3/A3: "18 36 824 1155"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension A3/A3: "842 1191"
PPD
# The backend copies each job (its sixth argument, else its input) to the
# queue's file name with the job number.
cat > "$root/bin/backend/capture" <<'SH'
#!/bin/sh
[ $# -eq 0 ] && exit 0
out=${DEVICE_URI#capture:}-$1.out
if [ -n "$6" ]; then cat "$6" > "$out.part"; else cat > "$out.part"; fi
mv "$out.part" "$out"
SH
chmod 700 "$root/bin/backend/capture"
"$cupsd" -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" &
pid=$!
i=0
until [ -S "$root/cups.sock" ] || [ $i -ge 100 ]; do sleep 0.05; i=$((i + 1)); done
if [ ! -S "$root/cups.sock" ]; then
    echo "skipped: cupsd did not come up here:"; cat "$root/log/error_log" 2>/dev/null
    exit 77
fi
# 150 lines with tabs: three pages of the text layout.
i=1
while [ $i -le 150 ]; do printf 'line %d\tof\tthe listing\n' $i; i=$((i + 1)); done > "$root/home/listing.cmd"
cd "$root/home" || exit 1
export CUPS_SERVER="$root/cups.sock" VELKO_HOME="$root/home"
printf '%s\n' "STRINGS S1, NM[4], SH[4]" "LISTDEVICE names=NM, shares=SH" \
    "TELL NM[1] ';' NM[2] ';' NM[3] ';' SH[1] ';' SH[2] ';' SH[3]" \
    "SETUPDEVICE name='FOR', size='A4'" "GETDEVICEINFO name='FOR', current=S1" "TELL S1" \
    "SETUPDEVICE name='forms', size='a3', orientation='LANDSCAPE'" \
    "GETDEVICEINFO name='forms', current=S1" "TELL S1" \
    "ENVIRONMENT DECODE_SEPARATOR = ';'" "GETDEVICEINFO name='forms', sizes=SH" "TELL SH[1] ' ' SH[2] ' ' SH[3]" \
    "ENVIRONMENT PRINTER_DRIVER_NAME = 'pdf'" "ENVIRONMENT PRINTER_DEVICE_NAME = 'rawq'" "PRINT listing" \
    "ENVIRONMENT PRINTER_PORT = 'ipp'" "PRINT listing" \
    "LINES;A (0,0,0),(600,400,0);;" "PRINT" |
    timeout 60 "$program" -alpha > "$root/out.txt" 2> "$root/err.txt"
cat "$root/out.txt"; cat "$root/err.txt" >&2
cat > "$root/expected.txt" <<'OUT'
forms;office;rawq;;printhost.example\office;
A4,2100,2970,PORTRAIT,100,197,271,0.250000,0.500000
A3,2970,4200,LANDSCAPE,100,394,284,0.500000,0.250000
2100;2970;A4 2970;4200;A3 
(W) No printer port is defined.
listing.cmd printed on rawq: 3 pages
Graphics window printed on rawq: 1 pages
OUT
grep -v "^ *$" "$root/out.txt" | grep -v "^CACHE\|^ *a dummy\|^NT486" | diff "$root/expected.txt" - || exit 1
# Both documents arrived whole in the queue: the listing's three pages and
# the window's one.
i=0
until [ "$(ls "$root/jobs" | grep -c '^rawq-.*\.out$')" -ge 2 ] || [ $i -ge 200 ]; do sleep 0.05; i=$((i + 1)); done
ls -l "$root/jobs"
set -- $(ls "$root/jobs"/rawq-*.out | sort -t- -k3 -n)
[ $# -eq 2 ] || { echo "jobs: $*"; cat "$root/log/error_log"; exit 1; }
for f in "$1" "$2"; do [ "$(head -c 5 "$f")" = "%PDF-" ] || { echo "not a PDF: $f"; exit 1; }; done
pages() { grep -a -c '/Type /Page$\|/Type /Page[^s]' "$1"; }
[ "$(pages "$1")" -eq 3 ] || { echo "listing pages: $(pages "$1")"; exit 1; }
[ "$(pages "$2")" -eq 1 ] || { echo "window pages: $(pages "$2")"; exit 1; }
echo "print server test passed"
