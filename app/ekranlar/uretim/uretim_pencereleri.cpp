/*
 * Opens the production windows and reduces what each dialog closes with to the bool the opener
 * refreshes on. The two detail windows go through urDetayAc, which refuses the dialog's own close
 * and has the window close itself, so its changed flag becomes the result. The editor and the new
 * order are form bodies set into a DpxFormPenceresi and tied to it with pencereyeKoy before it
 * opens. An invalid or false value counts as no change.
 */
#include "app/ekranlar/uretim/uretim_pencereleri.h"

#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/uretim/uretim_formlari.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"

#include <QPointer>

namespace tarvix {

UrSorular UrSorular::varsayilan() {
    return {.onay =
                [](QWidget *b, QString baslik, QString onay, DpxOnayAyari ayar) {
                    return dpxOnay(b, std::move(baslik), std::move(onay), std::move(ayar));
                },
            .hata =
                [](QWidget *b, QString baslik, QString metin) {
                    return dpxHata(b, std::move(baslik), std::move(metin));
                }};
}

namespace {

// A detail window: every close gives its changed flag. Esc and a click outside are turned into
// the window's own close, which hands the flag back as the dialog's value.
QCoro::Task<bool> urDetayAc(QWidget *baglam, UrPencere *p) {
    QPointer<UrPencere> pencere(p);
    // Asked when the dialog wants to close by itself. The window is held by QPointer because both
    // this question and the queued call below may run after it is gone.
    DpxDiyalogAyari ayar{.kapatmaIzni = [pencere] {
        if (pencere)
            QMetaObject::invokeMethod(
                pencere,
                [pencere] {
                    // Checked again: the window can be deleted between queuing the call and its
                    // turn in the event loop.
                    if (pencere)
                        pencere->kapat();
                },
                Qt::QueuedConnection);
        // Refusing here leaves kapat() as the one that ends the dialog; letting it close directly
        // would lose the changed flag.
        return false;
    }};
    const QVariant v = co_await dpxDiyalogAc(baglam, p, std::move(ayar));
    co_return v.isValid() && v.toBool();
}

} // namespace

QCoro::Task<bool> urReceteDetayPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 receteId) {
    auto *p = new UrRecetePenceresi(oturum, receteId);
    co_return co_await urDetayAc(baglam, p);
}

QCoro::Task<bool> urEmirDetayPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 emirId) {
    auto *p = new UrEmirPenceresi(oturum, emirId);
    co_return co_await urDetayAc(baglam, p);
}

QCoro::Task<bool> urReceteEditoru(QWidget *baglam, Kapsayici &oturum, std::optional<UrReceteDetay> mevcut) {
    // Built before mevcut is moved into the body below; a draft of version 3 gives "Taslak
    // reçeteyi düzenle · v3".
    const QString baslik =
        mevcut ? QStringLiteral("Taslak reçeteyi düzenle · v") + QString::number(mevcut->recete.versiyon)
               : QStringLiteral("Yeni reçete");
    auto *govde = new UrEditorGovdesi(oturum, std::move(mevcut));
    auto *p = new DpxFormPenceresi({.baslik = baslik,
                                    .govde = govde,
                                    .enFazlaGenislik = 900,
                                    .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    // Has to come before the await, which resumes only once the window has closed.
    govde->pencereyeKoy(p);
    const QVariant v = co_await formPenceresiAc(baglam, p);
    co_return v.isValid() && v.toBool();
}

QCoro::Task<bool> urEmirOlusturPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 kartId, QString kartAd) {
    auto *govde = new UrEmirOlusturGovdesi(oturum, kartId, std::move(kartAd));
    auto *p = new DpxFormPenceresi({.baslik = QStringLiteral("Yeni üretim emri"),
                                    .govde = govde,
                                    .birincilEtiket = QStringLiteral("Oluştur"),
                                    .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    govde->pencereyeKoy(p);
    const QVariant v = co_await formPenceresiAc(baglam, p);
    co_return v.isValid() && v.toBool();
}

} // namespace tarvix
