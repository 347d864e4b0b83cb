/*
 * Takes an invoice document from the request to saving, opening or printing. fatBelgeIsle leads:
 * it uses a copy the caller already holds, then the cache, then a download behind a wait box, and
 * hands the result to one of the three actions. A failure opens an error box whose answer can
 * start the same path again with another format. Dialogs, disk writes, viewer and printer are
 * reached through the function members of FatKabuk. A screen can close during a co_await, so the
 * waiting flows hold it in a QPointer and test it before going on.
 */
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/dosya_baskisi.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// exec runs its own event loop, so this coroutine does not suspend; it is a Task to fit the type
// of yolSor.
QCoro::Task<std::optional<QString>> diyalogdanYol(QWidget *ust, QString onerilen, QString uzanti) {
    QFileDialog d(ust, QStringLiteral("Belgeyi kaydet"), QDir(dpxDosyaKlasoru()).filePath(onerilen));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setLabelText(QFileDialog::Accept, QStringLiteral("Kaydet"));
    if (!uzanti.isEmpty()) {
        // For "pdf" the filter reads "PDF (*.pdf)", and the default suffix completes a name typed
        // without an extension.
        d.setNameFilter(uzanti.toUpper() + QStringLiteral(" (*.") + uzanti + u')');
        d.setDefaultSuffix(uzanti);
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        co_return std::nullopt;
    const QString yol = d.selectedFiles().constFirst();
    // Remembered as soon as the user has chosen, so the folder is kept even if the write fails
    // later.
    dpxDosyaKlasorunuHatirla(yol);
    co_return yol;
}

QCoro::Task<std::optional<QString>> diyalogdanKlasor(QWidget *ust, QString baslik) {
    QFileDialog d(ust, baslik, dpxDosyaKlasoru());
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setLabelText(QFileDialog::Accept, QStringLiteral("Seç"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        co_return std::nullopt;
    const QString klasor = d.selectedFiles().constFirst();
    // The helper is given a file path in diyalogdanYol; the added "." makes the chosen folder the
    // parent of the path here too.
    dpxDosyaKlasorunuHatirla(QDir(klasor).filePath(QStringLiteral(".")));
    co_return klasor;
}

QCoro::Task<bool> onaydanCevap(QWidget *ust, QString yol) {
    DpxOnayAyari ayar;
    ayar.metin = QFileInfo(yol).fileName() + QStringLiteral(" zaten var. Yerine bu belge yazılsın mı?");
    ayar.tehlike = true;
    const bool evet =
        co_await dpxOnay(ust, QStringLiteral("Dosya zaten var"), QStringLiteral("Üzerine yaz"), ayar);
    co_return evet;
}

// QSaveFile writes to a temporary file and replaces the target at commit. After a failed open, a
// short write or a failed commit it is dropped uncommitted, and an existing file keeps its old
// content.
void diskeYaz(const QString &yol, const QByteArray &baytlar) {
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(baytlar) != baytlar.size() || !dosya.commit())
        throw std::runtime_error(dosya.errorString().toStdString());
}

bool disaridaAc(const QString &yol) {
    try {
        // fromLocalFile keeps characters such as "#" in the path, where parsing the text as a URL
        // would cut it.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
    } catch (...) {
        return false;
    }
}

QString hataMetni(const std::exception &e) {
    const QString m = QString::fromUtf8(e.what());
    // An exception without text still gives the message something to show.
    return m.isEmpty() ? QStringLiteral("Bilinmeyen hata") : m;
}

DpxDugme *dugme(const QString &etiket, bool birincil, std::function<void()> eylem, Ikon simge = {}) {
    return new DpxDugme({.etiket = etiket, .simge = simge, .birincil = birincil, .eylem = std::move(eylem)});
}

} // namespace

// The members start as the real desktop functions. kaydetYeri and the actions below call them
// through the object, so replacing a member changes what they do.
FatKabuk::FatKabuk()
    : yolSor(diyalogdanYol), uzerineYazilsinMi(onaydanCevap), dosyaYaz(diskeYaz), ac(disaridaAc),
      klasorSor(diyalogdanKlasor),
      yazdir([](QString yol, QString ad) { return dosyaYazdir(std::move(yol), std::move(ad)); }) {}

QCoro::Task<std::optional<QString>> FatKabuk::kaydetYeri(QWidget *ust, QString onerilen) const {
    // A suggested name is a bare name, whatever it was made from.
    onerilen = QFileInfo(onerilen).fileName();
    // "Fatura.7.PDF" gives "pdf". A name without a dot gives an empty extension, which turns off
    // the filter and the check further down.
    const qsizetype nokta = onerilen.lastIndexOf(u'.');
    const QString uzanti = nokta >= 0 ? onerilen.mid(nokta + 1).toLower() : QString();
    // Copies in the coroutine's own frame, so the calls after a wait do not depend on this object
    // still being there.
    const auto soru = yolSor;
    const auto uzerine = uzerineYazilsinMi;
    QPointer<QWidget> baglam = ust;
    std::optional<QString> yol = co_await soru(ust, onerilen, uzanti);
    // Cancelled, an empty path and a screen closed meanwhile all end the same way: no place to
    // save.
    if (!yol || yol->isEmpty() || !baglam)
        co_return std::nullopt;
    const QString son = u'.' + uzanti;
    // Compared in lower case, so "A.PDF" passes for "pdf", while "a.txt" goes on to become
    // "a.txt.pdf".
    if (uzanti.isEmpty() || yol->toLower().endsWith(son))
        co_return yol;
    const QString uzantili = *yol + son;
    // The dialog asked about the name the user picked. With the extension added it is a different
    // file, so an existing one needs its own question.
    if (QFileInfo::exists(uzantili)) {
        const bool evet = co_await uzerine(ust, uzantili);
        if (!evet || !baglam)
            co_return std::nullopt;
    }
    co_return uzantili;
}

FatKabuk &fatKabukProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FatKabuk>();
}

// ---- the wait ----

std::shared_ptr<FatBeklemePenceresi> FatBeklemePenceresi::ac(QWidget *baglam, const QString &baslik,
                                                             std::shared_ptr<HttpIptal> iptal) {
    // Without a screen the object comes back with no window, and kapat then does nothing, so the
    // caller needs no special case.
    auto pencere = std::make_shared<FatBeklemePenceresi>();
    if (!baglam)
        return pencere;
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, -1, {0, 4, 0, 4});
    auto *cubuk = dpxMesgulCizgisi(4, govde);
    dizi->addWidget(cubuk);
    // Made without an action, because the action needs the window and the window needs its buttons
    // first; it is set below.
    auto *vazgec = dugme(QStringLiteral("İptal"), false, {});
    vazgec->setObjectName(QStringLiteral("fat-bekleme-iptal"));
    auto *kabuk = new FatPencereKabugu({.baslik = baslik,
                                        .simge = Ikon{0xf110},
                                        .renk = mavi600,
                                        .govde = govde,
                                        .eylemler = {vazgec},
                                        .mesgul = true,
                                        .enFazlaGenislik = 380});
    kabuk->setObjectName(QStringLiteral("fat-bekleme"));
    pencere->kabuk_ = kabuk;
    QPointer<FatPencereKabugu> k = kabuk;
    vazgec->setEylem([iptal, k] {
        // The job is told to stop through the shared token before the box goes. The lambda holds
        // the token, so it lives as long as the button can be pressed.
        iptal->iptalEt();
        if (k)
            dpxDiyalogKapat(k);
    });
    // Shown while the job runs; the job's end closes it through kapat.
    fatPencereAc(baglam, kabuk, false);
    // The button takes the focus once the box is up, so Enter or Space cancels.
    QTimer::singleShot(0, vazgec, [vazgec] { vazgec->setFocus(Qt::OtherFocusReason); });
    return pencere;
}

void FatBeklemePenceresi::kapat() {
    if (kabuk_)
        dpxDiyalogKapat(kabuk_);
    // Cleared so that a second call finds nothing to close.
    kabuk_.clear();
}

// ---- the error ----

QCoro::Task<std::optional<QString>> fatBelgeHatasi(QWidget *baglam, std::exception_ptr hata) {
    const FatHata h = FatHata::den(hata);
    const bool yok = h.belgeYok();
    const bool amber = yok || h.kod() == 424;
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8);
    dizi->addWidget(new FatNot(h.message(), yok ? QStringLiteral("uyari") : QStringLiteral("hata"), govde));
    const QStringList alternatifler = h.alternatifler();
    if (!alternatifler.isEmpty()) {
        auto *satir = new QLabel(QStringLiteral("Bu fatura için alınabilen biçimler: ") +
                                     alternatifler.join(QStringLiteral(", ")).toUpper() + u'.',
                                 govde);
        satir->setWordWrap(true);
        satir->setFont(dpxYazi(11.5));
        satir->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri500)));
        dizi->addWidget(satir);
    }
    QList<QWidget *> eylemler;
    QList<DpxDugme *> dugmeler;
    const auto kapatan = [&dugmeler](const QString &etiket, bool birincil, const QString &sonuc) {
        auto *d = dugme(etiket, birincil, {});
        // Everything is captured by value, as the button outlives this lambda's scope. An empty
        // result closes with an invalid QVariant, which the end of the function turns into "no
        // answer".
        d->setEylem([d, sonuc] { dpxDiyalogKapat(d, sonuc.isEmpty() ? QVariant() : QVariant(sonuc)); });
        dugmeler << d;
        return d;
    };
    // An alternative "xml" gives the button "XML al" and the answer "xml".
    for (const QString &f : alternatifler)
        eylemler << kapatan(f.toUpper() + QStringLiteral(" al"), false, f.toLower());
    // At most one of these two is offered; the web panel wins when both would apply.
    if (h.webdeAcilir())
        eylemler << kapatan(QStringLiteral("Web panelinde aç"), false, QStringLiteral("_webde"));
    else if (h.kod() == 424)
        eylemler << kapatan(QStringLiteral("E-Fatura ayarları"), false, QStringLiteral("_ayarlar"));
    DpxDugme *tamam = kapatan(QStringLiteral("Tamam"), true, {});
    eylemler << tamam;
    auto *kabuk = new FatPencereKabugu({.baslik = QStringLiteral("Belge alınamadı"),
                                        .simge = yok ? Ikon{0xf15b} : Ikon{0xf071},
                                        .renk = amber ? amber600 : kirmizi600,
                                        .govde = govde,
                                        .eylemler = eylemler,
                                        .enFazlaGenislik = 440});
    kabuk->setObjectName(QStringLiteral("fat-belge-hatasi"));
    // The focus waits until the box is up. Enter or Space then presses "Tamam" and does not fetch
    // another format.
    QTimer::singleShot(0, tamam, [tamam] { tamam->setFocus(Qt::OtherFocusReason); });
    const QVariant sonuc = co_await fatPencereAc(baglam, kabuk, true);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toString();
}

// ---- save, open, print ----

QCoro::Task<bool> fatBaytKaydet(QWidget *baglam, Kapsayici &kapsayici, QByteArray baytlar, QString ad) {
    QPointer<QWidget> ekran = baglam;
    // A copy, so its functions stay valid through the waits below.
    const FatKabuk kabuk = fatKabukProvider(kapsayici);
    // The text is carried out of the handlers because co_await is not allowed inside a catch
    // block; the error box follows after them.
    QString hata;
    try {
        const std::optional<QString> yol = co_await kabuk.kaydetYeri(baglam, ad);
        // Giving up in the dialog is not an error: false comes back without a message.
        if (!yol || !ekran)
            co_return false;
        // Throws on failure, so the notice and the true result are reached only after a completed
        // write.
        kabuk.dosyaYaz(*yol, baytlar);
        if (ekran)
            dpxBildirim(ekran, QStringLiteral("Kaydedildi"), {.alt = *yol});
        co_return true;
    } catch (const std::exception &e) {
        hata = hataMetni(e);
    } catch (...) {
        hata = QStringLiteral("Bilinmeyen hata");
    }
    if (ekran)
        co_await dpxHata(ekran, QStringLiteral("Dosya kaydedilemedi"), hata);
    co_return false;
}

QCoro::Task<bool> fatBelgeKaydet(QWidget *baglam, Kapsayici &kapsayici, FatBelge belge) {
    // A document without a name gets one from its id: 15 as PDF gives "fatura_15.pdf".
    const QString ad = !belge.ad.isEmpty() ? belge.ad : fatBelgeAdi(QString(), belge.id, belge.format);
    const bool kaydedildi = co_await fatBaytKaydet(baglam, kapsayici, belge.baytlar, ad);
    co_return kaydedildi;
}

QString fatDiskYolu(Kapsayici &kapsayici, const FatBelge &belge) {
    // The cached copy may have been cleaned away since the fetch, so it is looked up again. isFile
    // follows links, which is why they are ruled out separately.
    if (!belge.yol.isEmpty() && QFileInfo(belge.yol).isFile() && !QFileInfo(belge.yol).isSymLink())
        return belge.yol;
    const FatBelgeServisi &servis = fatBelgeServisiProvider(kapsayici);
    // The extension is dropped because fatBelgeAdi adds the format's own: "ABC.pdf" with id 15
    // gives "ABC_15.pdf".
    const QString kok = QFileInfo(belge.ad).completeBaseName();
    const QString ad = fatBelgeAdi(kok.isEmpty() ? QStringLiteral("belge") : kok, belge.id, belge.format);
    // Throws when no copy can be written; both callers turn that into a notice.
    return servis.depo().geciciYaz(servis.firmaId(), ad, belge.baytlar);
}

QCoro::Task<> fatBelgeDisaridaAc(QWidget *baglam, Kapsayici &kapsayici, FatBelge belge) {
    if (belge.yalnizKaydet()) {
        co_await fatBelgeKaydet(baglam, kapsayici, std::move(belge));
        co_return;
    }
    try {
        const QString yol = fatDiskYolu(kapsayici, belge);
        // When no viewer starts, the notice carries the path, so the user can still find the file.
        if (!fatKabukProvider(kapsayici).ac(yol) && baglam)
            dpxBildirim(baglam, QStringLiteral("Belge açılamadı"), {.alt = yol, .hata = true});
    } catch (const std::exception &e) {
        if (baglam)
            dpxBildirim(baglam, QStringLiteral("Belge açılamadı"), {.alt = hataMetni(e), .hata = true});
    }
}

QCoro::Task<> fatBelgeYazdir(QWidget *baglam, Kapsayici &kapsayici, FatBelge belge) {
    QPointer<QWidget> ekran = baglam;
    if (!belge.pdf()) {
        dpxBildirim(baglam, QStringLiteral("Yalnız PDF yazdırılabilir"), {.hata = true});
        co_return;
    }
    QString yol;
    try {
        // Printing needs a file on disk; if none can be had, it stops here before the printer is
        // asked.
        yol = fatDiskYolu(kapsayici, belge);
    } catch (const std::exception &e) {
        dpxBildirim(baglam, QStringLiteral("Yazdırılamadı"), {.alt = hataMetni(e), .hata = true});
        co_return;
    }
    const FatKabuk kabuk = fatKabukProvider(kapsayici);
    const int is = co_await kabuk.yazdir(yol, belge.ad);
    // The print job stands even if the screen has closed; only the notice is left out.
    if (!ekran)
        co_return;
    if (is > 0) {
        dpxBildirim(ekran, QStringLiteral("Yazıcıya gönderildi"), {.alt = belge.ad});
        co_return;
    }
    // No job was made (no default printer, the printer system did not answer): the user prints
    // from the viewer.
    kabuk.ac(yol);
    dpxBildirim(
        ekran, QStringLiteral("Varsayılan yazıcıya gönderilemedi; belge açıldı, açılan pencereden yazdırın."),
        {.hata = true});
}

// Request and callbacks are taken by value because they are used after waits. The container is
// held by reference and must outlive the whole flow.
QCoro::Task<> fatBelgeIsle(QPointer<QWidget> baglam, Kapsayici &oturum, FatBelgeIstegi istek,
                           std::function<std::optional<FatBelge>(const QString &format)> elde,
                           std::function<void(const FatBelge &)> pdfAlindi) {
    if (!baglam)
        co_return;
    Kapsayici *k = &oturum;
    // The caller's own copy is asked for first, by format; with one in hand neither the cache nor
    // the server is used.
    std::optional<FatBelge> belge = elde ? elde(istek.format) : std::nullopt;
    std::exception_ptr hata;
    try {
        if (!belge) {
            FatBelgeServisi &servis = fatBelgeServisiProvider(*k);
            // A cached document is fetched without the wait box, so the box does not flash up for
            // a quick read.
            if (servis.onbellekte(istek.id, istek.format, istek.anahtar))
                belge = co_await servis.getir(istek.id, istek.format, istek.anahtar, istek.faturaNo);
        }
        // Tested again because the cache read above is a wait too.
        if (!belge && baglam) {
            std::function<QCoro::Task<FatBelge>(std::shared_ptr<HttpIptal>)> is =
                [k, istek](std::shared_ptr<HttpIptal> iptal) {
                    // The job works on copies of the pointer and the request, not on references
                    // into this frame, and passes the token on so "İptal" can reach the request.
                    return fatBelgeServisiProvider(*k).getir(istek.id, istek.format, istek.anahtar,
                                                             istek.faturaNo, std::move(iptal));
                };
            belge = co_await fatBekle<FatBelge>(baglam, std::move(is), QStringLiteral("Belge alınıyor…"));
            // No document and no exception ends the flow quietly; the error box is for exceptions.
            if (!belge)
                co_return;
        }
    } catch (...) {
        hata = std::current_exception();
    }
    if (!baglam)
        co_return;
    if (hata) {
        const std::optional<QString> secim = co_await fatBelgeHatasi(baglam, hata);
        if (!baglam || !secim)
            co_return;
        if (*secim == u"_ayarlar") {
            fatWebdeAc(QStringLiteral("/ayarlar/e-fatura"));
        } else if (*secim == u"_webde") {
            fatWebdeAc(fatWebDetayYolu(istek.id));
        } else if (*secim != istek.format) {
            // Another format: a PDF keeps the action asked for, the others are saved.
            FatBelgeIstegi diger = istek;
            diger.yol = *secim == u"pdf" ? istek.yol : QStringLiteral("kaydet");
            diger.format = *secim;
            // The whole path runs again, so the new format gets its own cache lookup, wait box and
            // error box. The callbacks can be moved because this call returns right after.
            co_await fatBelgeIsle(baglam, *k, std::move(diger), std::move(elde), std::move(pdfAlindi));
        }
        co_return;
    }
    if (!belge)
        co_return;
    // Called before the action and also for a copy from elde, so the caller receives the PDF even
    // when the user then cancels the save dialog.
    if (belge->pdf() && pdfAlindi)
        pdfAlindi(*belge);
    // Whatever is neither "ac" nor "yazdir" is saved.
    if (istek.yol == u"ac")
        co_await fatBelgeDisaridaAc(baglam, *k, *belge);
    else if (istek.yol == u"yazdir")
        co_await fatBelgeYazdir(baglam, *k, *belge);
    else
        co_await fatBelgeKaydet(baglam, *k, *belge);
}

} // namespace tarvix
