/*
 * Lists, queries and feeds printers through libcups, and prints page images through QPrinter. Each
 * libcups operation opens its own connection with baglan and closes it on return, so no connection
 * is shared between calls. Lookups go through yaziciOzellikleri, which tells an unknown queue from
 * a scheduler that gives no usable answer. Raw data and files follow one sequence: create the job,
 * start its document, write, finish; a failure before the finish cancels the job, so that no
 * half-sent job stays queued. Page jobs are serialised by a lock instead.
 */
#include "platform/cups_yazici_sistemi.h"

#include <QFile>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

#include <cups/cups.h>

#include <cmath>
#include <memory>

namespace tarvix {

namespace {

// The last resort of dpi(), when neither the queue's attributes nor its driver description give a
// resolution.
constexpr int kVarsayilanDpi = 203;

// Lets unique_ptr close the connection on every way out; it is not called for a null pointer, so a
// failed connect needs no special care.
struct BaglantiKapat {
    void operator()(http_t *h) const { httpClose(h); }
};
struct IppSil {
    void operator()(ipp_t *i) const { ippDelete(i); }
};
using Baglanti = std::unique_ptr<http_t, BaglantiKapat>;
using Ipp = std::unique_ptr<ipp_t, IppSil>;

// A connection of this call's own: libcups keeps one default connection per thread, which would
// outlive a restarted scheduler and tie the worker threads to it. The list is read on the UI
// thread, so a scheduler elsewhere that does not answer holds it for seconds, not half a minute.
Baglanti baglan() {
    // Blocking mode (the 1), with at most 5000 ms to connect. The result is null when no
    // connection could be made, which callers test before use.
    return Baglanti(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr));
}

QByteArray yaziciUrisi(const QString &ad) {
    char uri[HTTP_MAX_URI];
    const QByteArray adU8 = ad.toUtf8();
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                         "/printers/%s", adU8.constData()) != HTTP_URI_STATUS_OK)
        return {};
    return QByteArray(uri);
}

// Get-Printer-Attributes for one queue; the response, or none with the lookup's outcome.
Ipp yaziciOzellikleri(http_t *http, const QString &ad, std::initializer_list<const char *> adlar,
                      YaziciBulma *bulma) {
    *bulma = YaziciBulma::SistemYanitsiz;
    const QByteArray uri = yaziciUrisi(ad);
    // A name that cannot be put into an address cannot name a queue, so this counts as not found
    // and not as a silent scheduler.
    if (uri.isEmpty()) {
        *bulma = YaziciBulma::Bulunamadi;
        return {};
    }
    ipp_t *istek = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(istek, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    const std::vector<const char *> liste(adlar);
    ippAddStrings(istek, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(liste.size()),
                  nullptr, liste.data());
    // cupsDoRequest frees the request whether it succeeds or not, which is why istek is a plain
    // pointer and must not be used after this line.
    Ipp yanit(cupsDoRequest(http, istek, "/"));
    // Without a response the reason is in the library's last error, so "not found" is recognised
    // in both cases.
    const ipp_status_t durum = yanit ? ippGetStatusCode(yanit.get()) : cupsLastError();
    if (durum == IPP_STATUS_ERROR_NOT_FOUND) {
        *bulma = YaziciBulma::Bulunamadi;
        return {};
    }
    // Status codes up to IPP_STATUS_OK_CONFLICTING count as success, warnings included; anything
    // above it leaves the outcome at SistemYanitsiz.
    if (!yanit || durum > IPP_STATUS_OK_CONFLICTING)
        return {};
    *bulma = YaziciBulma::Bulundu;
    return yanit;
}

// The text belongs to the response, so it is copied out. A missing attribute or one that is not
// text gives a null string, which spares callers the test.
QString ippMetni(ipp_attribute_t *a, int i = 0) {
    const char *m = a ? ippGetString(a, i, nullptr) : nullptr;
    return m ? QString::fromUtf8(m) : QString();
}

// Network printers: a queue the scheduler got from another one, or one whose device is reached
// over the network.
bool agAygiti(const QString &aygit) {
    static const QStringList kSemalar = {
        QStringLiteral("ipp"),    QStringLiteral("ipps"), QStringLiteral("http"),  QStringLiteral("https"),
        QStringLiteral("socket"), QStringLiteral("lpd"),  QStringLiteral("dnssd"), QStringLiteral("smb")};
    const qsizetype iki = aygit.indexOf(QLatin1Char(':'));
    return iki > 0 && kSemalar.contains(aygit.left(iki).toLower());
}

// Makes one attempt at the list. No value means it could not be read, while an empty list is a
// real answer: the scheduler has no queues.
std::optional<QList<YaziciKaydi>> listeyiOku() {
    const Baglanti http = baglan();
    if (!http)
        return std::nullopt;
    ipp_t *istek = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char *const kIstenen[] = {"printer-name", "printer-type", "device-uri"};
    ippAddStrings(istek, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kIstenen);
    Ipp yanit(cupsDoRequest(http.get(), istek, "/"));
    const ipp_status_t durum = yanit ? ippGetStatusCode(yanit.get()) : cupsLastError();
    if (durum == IPP_STATUS_ERROR_NOT_FOUND) // a scheduler without queues
        return QList<YaziciKaydi>{};
    if (!yanit || durum > IPP_STATUS_OK_CONFLICTING)
        return std::nullopt;

    QList<YaziciKaydi> liste;
    QString ad;
    bool ag = false;
    // Ends the record being gathered and resets it for the next printer. With no name gathered it
    // adds nothing, so the separator before the first printer is harmless.
    const auto bitir = [&] {
        if (!ad.isEmpty())
            liste.append({ad, ag});
        ad.clear();
        ag = false;
    };
    // The response is one flat run of attributes in which a nameless one separates groups, here
    // one group per printer.
    for (ipp_attribute_t *a = ippFirstAttribute(yanit.get()); a; a = ippNextAttribute(yanit.get())) {
        const char *isim = ippGetName(a);
        if (!isim) {
            bitir();
            continue;
        }
        if (ippGetGroupTag(a) != IPP_TAG_PRINTER)
            continue;
        const QByteArray n(isim);
        // Attributes may come in either order, so ag is only ever raised within a record: a
        // network device-uri is not undone by a printer-type without the remote bit.
        if (n == "printer-name")
            ad = ippMetni(a);
        else if (n == "printer-type")
            ag = ag || (ippGetInteger(a, 0) & CUPS_PRINTER_REMOTE);
        else if (n == "device-uri")
            ag = ag || agAygiti(ippMetni(a));
    }
    // No separator need follow the last printer, so its record is closed here; otherwise it would
    // be lost.
    bitir();
    return liste;
}

// "*DefaultResolution: 300dpi" (or "300x600dpi") of a driver description.
int ppdCozunurlugu(const QByteArray &ppd) {
    // The multiline option lets ^ match at the start of any line of the description. For
    // "300x600dpi" the first number, 300, is captured; without a match the result is 0.
    static const QRegularExpression kDesen(QStringLiteral("^\\*DefaultResolution:\\s*(\\d+)(?:x\\d+)?dpi"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = kDesen.match(QString::fromLatin1(ppd));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Downloads the queue's driver description into a temporary file, which is removed on return, and
// reads the resolution from it. Every failure gives 0, which dpi() takes as "not known".
int ppddenDpi(http_t *http, const QString &ad) {
    QTemporaryFile dosya;
    if (!dosya.open())
        return 0;
    const QByteArray kaynak = "/printers/" + QUrl::toPercentEncoding(ad) + ".ppd";
    if (cupsGetFd(http, kaynak.constData(), dosya.handle()) != HTTP_STATUS_OK)
        return 0;
    // The download left the descriptor at the end of what it wrote, so reading has to go back to
    // the start. At most 1 MiB is read.
    dosya.seek(0);
    return ppdCozunurlugu(dosya.read(1 << 20));
}

} // namespace

std::optional<QList<YaziciKaydi>> CupsYaziciSistemi::yazicilar() {
    // A list that changes while it is read may fail once; a second and third look settle it.
    for (int deneme = 0; deneme < 3; ++deneme) {
        // Tests whether there is a value, not whether the list has entries: an empty list is
        // returned at once and not tried again.
        if (std::optional<QList<YaziciKaydi>> liste = listeyiOku())
            return liste;
    }
    return std::nullopt;
}

QString CupsYaziciSistemi::varsayilan() {
    const Baglanti http = baglan();
    if (!http)
        return {};
    // The user's own choice (lpoptions, LPDEST, PRINTER) before the scheduler's default.
    cups_dest_t *hedef = cupsGetNamedDest(http.get(), nullptr, nullptr);
    if (!hedef)
        return {};
    // Copied before the destination is freed, since the name lives inside it.
    const QString ad = QString::fromUtf8(hedef->name).trimmed();
    cupsFreeDests(1, hedef);
    return ad;
}

// bilgi may be null when only the queue's existence matters, as in hamIs and dosyaIsi. It is
// written only with the result Bulundu.
YaziciBulma CupsYaziciSistemi::durum(const QString &ad, YaziciDurumBilgisi *bilgi) {
    if (!yaziciAdiGecerli(ad))
        return YaziciBulma::Bulunamadi;
    const Baglanti http = baglan();
    if (!http)
        return YaziciBulma::SistemYanitsiz;
    YaziciBulma bulma;
    const Ipp yanit = yaziciOzellikleri(
        http.get(), ad, {"printer-state", "printer-state-reasons", "printer-is-accepting-jobs"}, &bulma);
    if (!yanit)
        return bulma;
    YaziciDurumBilgisi b;
    if (ipp_attribute_t *a = ippFindAttribute(yanit.get(), "printer-state", IPP_TAG_ENUM)) {
        const int s = ippGetInteger(a, 0);
        // Any state other than stopped or processing is reported as Bos. If the attribute is
        // missing, the structure's own default stays.
        b.durum = s == IPP_PSTATE_STOPPED      ? YaziciDurumBilgisi::Durum::Durdu
                  : s == IPP_PSTATE_PROCESSING ? YaziciDurumBilgisi::Durum::Calisiyor
                                               : YaziciDurumBilgisi::Durum::Bos;
    }
    if (ipp_attribute_t *a = ippFindAttribute(yanit.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        b.isKabulEdiyor = ippGetBoolean(a, 0);
    if (ipp_attribute_t *a = ippFindAttribute(yanit.get(), "printer-state-reasons", IPP_TAG_ZERO)) {
        // Drops the severity ending, so "media-empty-warning" and "media-empty-error" both give
        // "media-empty". The keyword "none" means there is no reason and is left out of the list.
        static const QRegularExpression kSon(QStringLiteral("-(report|warning|error)$"));
        for (int i = 0; i < ippGetCount(a); ++i) {
            QString n = ippMetni(a, i);
            n.remove(kSon);
            if (!n.isEmpty() && n != QLatin1String("none"))
                b.nedenler.append(n);
        }
    }
    if (bilgi)
        *bilgi = b;
    return YaziciBulma::Bulundu;
}

// Tries the queue's default resolution, then its driver description, then the fixed fallback. No
// value is returned only for an invalid name, a failed connection or a failed lookup.
std::optional<int> CupsYaziciSistemi::dpi(const QString &ad) {
    if (!yaziciAdiGecerli(ad))
        return std::nullopt;
    const Baglanti http = baglan();
    if (!http)
        return std::nullopt;
    YaziciBulma bulma;
    const Ipp yanit = yaziciOzellikleri(http.get(), ad, {"printer-resolution-default"}, &bulma);
    if (!yanit)
        return std::nullopt;
    if (ipp_attribute_t *a =
            ippFindAttribute(yanit.get(), "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        int y = 0;
        ipp_res_t birim = IPP_RES_PER_INCH;
        int x = ippGetResolution(a, 0, &y, &birim);
        // Values per centimetre are converted and rounded: 118 gives 299.72, hence 300. Only the
        // first of the two directions is used, and 0 or less falls through to the driver
        // description.
        if (birim == IPP_RES_PER_CM)
            x = int(std::lround(x * 2.54));
        if (x > 0)
            return x;
    }
    if (const int d = ppddenDpi(http.get(), ad); d > 0)
        return d;
    return kVarsayilanDpi;
}

IsSonucu CupsYaziciSistemi::hamIs(const QString &ad, const QString &belgeAdi, const QByteArray &veri) {
    if (!yaziciAdiGecerli(ad))
        return IsSonucu::Bulunamadi;
    // The scheduler's answer to a job for an unknown queue does not say so plainly: ask first.
    if (durum(ad, nullptr) == YaziciBulma::Bulunamadi)
        return IsSonucu::Bulunamadi;
    const Baglanti http = baglan();
    if (!http)
        return IsSonucu::Baslatilamadi;
    const QByteArray adU8 = ad.toUtf8();
    const QByteArray belge = belgeAdi.toUtf8();
    // Job numbers start above 0; 0 means that no job was made, so there is nothing to cancel.
    const int is = cupsCreateJob(http.get(), adU8.constData(), belge.constData(), 0, nullptr);
    if (is == 0)
        return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? IsSonucu::Bulunamadi : IsSonucu::Baslatilamadi;
    // The final 1 marks this as the job's last document, so finishing it also completes the job.
    // The raw format asks for the bytes to reach the printer unfiltered.
    if (cupsStartDocument(http.get(), adU8.constData(), is, belge.constData(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(http.get(), adU8.constData(), is, 0);
        return IsSonucu::Baslatilamadi;
    }
    // Empty data skips the write and goes on to finish an empty document.
    if (!veri.isEmpty() &&
        cupsWriteRequestData(http.get(), veri.constData(), size_t(veri.size())) != HTTP_STATUS_CONTINUE) {
        // The document request is still open on this connection; it is ended first so that the
        // cancel request can be sent over the same one.
        cupsFinishDocument(http.get(), adU8.constData());
        cupsCancelJob2(http.get(), adU8.constData(), is, 0);
        return IsSonucu::Aktarilamadi;
    }
    // The scheduler's verdict on the document arrives only now, so a job whose bytes were all
    // written can still fail here.
    if (cupsFinishDocument(http.get(), adU8.constData()) > IPP_STATUS_OK_CONFLICTING)
        return IsSonucu::Tamamlanamadi;
    return IsSonucu::Tamam;
}

IsSonucu CupsYaziciSistemi::sayfaIsi(const QString &ad, const QString &belgeAdi, QSizeF olcuMm, int dpi,
                                     const QList<BaskiSayfasi> &sayfalar) {
    if (!yaziciAdiGecerli(ad))
        return IsSonucu::Bulunamadi;
    if (dpi < 1)
        return IsSonucu::CozunurlukYok;
    // Qt's printer support is made on first use and keeps caches without a lock of its own: one
    // page job at a time. The scheduler queues the jobs in that order anyway.
    static QMutex kilit;
    // Held until the function returns, so it covers the printer set-up as well as the drawing.
    const QMutexLocker kilitli(&kilit);
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPrinterName(ad);
    // Qt falls back to another printer or to a file for a name it does not know.
    if (yazici.printerName() != ad || yazici.outputFormat() != QPrinter::NativeFormat)
        return IsSonucu::Bulunamadi;
    yazici.setDocName(belgeAdi);
    yazici.setCopyCount(1);
    yazici.setFullPage(true);
    yazici.setResolution(dpi);
    // ExactMatch keeps the given measure; otherwise a size close to a standard one could be
    // replaced by that one.
    const QPageSize sayfa(olcuMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // The size as given, width across the print head: a wide label is not a turned page.
    if (!yazici.setPageLayout(
            QPageLayout(sayfa, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter)))
        return IsSonucu::Baslatilamadi;
    if (yazici.resolution() < 1)
        return IsSonucu::CozunurlukYok;

    // Declared after yazici so that it is destroyed first on every return: a painter must not
    // outlive its device.
    QPainter ressam;
    if (!ressam.begin(&yazici))
        return IsSonucu::Baslatilamadi;
    for (qsizetype i = 0; i < sayfalar.size(); ++i) {
        // begin has already opened the first page, so a new one is asked for only from the second
        // image on; three images make two newPage calls.
        if (i > 0 && !yazici.newPage()) {
            yazici.abort();
            ressam.end();
            return IsSonucu::SayfaKabulEdilmedi;
        }
        const BaskiSayfasi &s = sayfalar.at(i);
        // The image is scaled into its target, measured in printer dots from the corner of the
        // sheet, since full-page mode leaves out the margins.
        ressam.drawImage(QRect(QPoint(0, 0), s.hedef), s.goruntu);
    }
    if (!ressam.end())
        return IsSonucu::Tamamlanamadi;
    return yazici.printerState() == QPrinter::Error ? IsSonucu::Tamamlanamadi : IsSonucu::Tamam;
}

// Returns the scheduler's job number, or 0 for any failure. Unlike hamIs it also stops when the
// lookup got no answer.
int CupsYaziciSistemi::dosyaIsi(const QString &ad, const QString &belgeAdi, const QString &yol,
                                const QByteArray &bicim) {
    if (!yaziciAdiGecerli(ad) || durum(ad, nullptr) != YaziciBulma::Bulundu)
        return 0;
    // Opened before the job is created, so a file that cannot be read leaves no job behind.
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return 0;
    const Baglanti http = baglan();
    if (!http)
        return 0;
    const QByteArray adU8 = ad.toUtf8();
    const QByteArray belge = belgeAdi.toUtf8();
    const int is = cupsCreateJob(http.get(), adU8.constData(), belge.constData(), 0, nullptr);
    if (is == 0)
        return 0;
    if (cupsStartDocument(http.get(), adU8.constData(), is, belge.constData(), bicim.constData(), 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(http.get(), adU8.constData(), is, 0);
        return 0;
    }
    bool aktarildi = true;
    // Sends pieces of at most 64 KiB, so the file is never held in memory whole: 150 KiB goes as
    // 64, 64 and 22. An empty piece before the end of the file is a read error and counts as a
    // failed transfer.
    while (aktarildi && !dosya.atEnd()) {
        const QByteArray parca = dosya.read(64 * 1024);
        aktarildi = !parca.isEmpty() && cupsWriteRequestData(http.get(), parca.constData(),
                                                             size_t(parca.size())) == HTTP_STATUS_CONTINUE;
    }
    if (!aktarildi) {
        cupsFinishDocument(http.get(), adU8.constData());
        cupsCancelJob2(http.get(), adU8.constData(), is, 0);
        return 0;
    }
    if (cupsFinishDocument(http.get(), adU8.constData()) > IPP_STATUS_OK_CONFLICTING)
        return 0;
    return is;
}

} // namespace tarvix

// The entry point of yazici_sistemi.so, loaded on first use by yaziciSistemi().
extern "C" Q_DECL_EXPORT tarvix::YaziciSistemi *tarvix_yazici_sistemi_olustur() {
    // The C linkage keeps the symbol's name plain so that it can be looked up by name. The new
    // object is handed out as a bare pointer, and nothing here keeps or deletes it.
    return new tarvix::CupsYaziciSistemi;
}
