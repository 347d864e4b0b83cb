/*
 * Carries a form's save from its button to the window's end. The body is sent through the flow
 * while the window is busy, and the outcome then either closes the window with a toast, puts a
 * refusal over the fields, or leaves the band up with the write still open. The band's own steps
 * come back through the same sonucuUygula as a direct send. A subclass builds the band and
 * registers its fields first, then the window is attached, and only then can anything be saved.
 */
#include "app/ekranlar/dijital/dj_kayit_formu.h"

#include "app/ekranlar/dijital/odeme/dj_tarih_kutusu.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_tarih_sor.h"

#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Every outcome is the body's to show (the band, its dialog, its field errors), not the window's
// outcome line.
void kendiGosterir(const QString &, const std::optional<DjHata> &) {}

} // namespace

DjKayitFormu::DjKayitFormu(Kapsayici &oturum, Akis &akis, QWidget *ust)
    : QWidget(ust), oturum_(oturum), akis_(&akis) {
    // The flow outlives its windows (the list's, the session's): a settled write of an earlier
    // window, one found stored included, is over; this window writes its own. An open one stays.
    akis_->sifirla();
}

DjKayitFormu::~DjKayitFormu() = default;

void DjKayitFormu::bantKur(QVBoxLayout *dikey, const QString &bulunamadi, const QString &ogrenilemedi) {
    Bagi::Ayar ayar{.uygula = [this](const std::optional<DjKayit> &sonuc,
                                     const std::optional<DjHata> &hata) { sonucuUygula(sonuc, hata); },
                    .kaydedildi =
                        [this] {
                            // Only the lists are reread here; closing the window is left to the
                            // paths that go through kaydedildi.
                            tazele();
                        }};
    // An empty text is not copied, as it would replace the band's default with nothing.
    if (!bulunamadi.isEmpty())
        ayar.bulunamadi = bulunamadi;
    if (!ogrenilemedi.isEmpty())
        ayar.ogrenilemedi = ogrenilemedi;
    bant_ = new Bagi(*akis_, std::move(ayar), this);
    dikey->addWidget(bant_->bant());
}

QVBoxLayout *DjKayitFormu::bantliGovde(const QString &bulunamadi) {
    auto *dikey = dpxDikeyDuzen(this, 12);
    bantKur(dikey, bulunamadi);
    return dikey;
}

DpxAlan *DjKayitFormu::alan(const char *anahtar, DpxAlan *a) {
    // Fields are handed to the window once, in pencereAyarla, so one added after that call gets no
    // server errors marked on it.
    alanlar_.append({QString::fromLatin1(anahtar), a});
    return a;
}

DjTarihKutusu *DjKayitFormu::aralikKutusu(std::optional<QDate> *baslangic, std::optional<QDate> *bitis,
                                          bool bitisMi, bool temizlenir) {
    // The box's callbacks can run after the body is gone, so they check this pointer first. Both
    // date pointers should point into the body, because its life is the only one checked before
    // they are used.
    const QPointer<DjKayitFormu> ben(this);
    std::function<void()> temizle;
    // Left empty when the date may not be cleared, and passed on to the box that way.
    if (temizlenir)
        temizle = [ben, gun = bitisMi ? bitis : baslangic] {
            if (!ben)
                return;
            gun->reset();
            ben->ciz();
        };
    return new DjTarihKutusu(
        QStringLiteral("Seçilmedi"),
        [ben, baslangic, bitis, bitisMi] {
            if (ben)
                ben->aralikGunuSec(baslangic, bitis, bitisMi);
        },
        std::move(temizle));
}

void DjKayitFormu::pencereAyarla(DpxFormPenceresi *pencere) {
    pencere_ = pencere;
    // Needs the band, so bantKur or bantliGovde must have run before the window is attached.
    bant_->pencereAyarla(pencere);
    for (const auto &[anahtar, a] : alanlar_)
        pencere->alanKaydet(anahtar, a);
    pencere->kirliIslevAyarla([ben = QPointer<DjKayitFormu>(this)] { return ben && ben->kirli(); });
}

bool DjKayitFormu::kirli() const {
    return false;
}

bool DjKayitFormu::belirsiz() const {
    return akis_->asama() == YazmaAsamasi::belirsiz;
}

QCoro::Task<> DjKayitFormu::durumuSor() {
    return bant_->durumuSor();
}

QCoro::Task<> DjKayitFormu::kaydedildiSay() {
    return bant_->kaydedildiSay();
}

QCoro::Task<> DjKayitFormu::tekrarDene() {
    return bant_->tekrarDene();
}

QCoro::Task<DjKayitFormu::Kaydi::Sonuc> DjKayitFormu::kaydiGonder(Json govde, Akis::Gonderim gonderim,
                                                                  Json ek) {
    // Without a window there is no busy state to hold, so nothing is sent; gonderilmedi tells
    // gonder to end without showing anything.
    if (!pencere_) {
        Kaydi::Sonuc yok;
        yok.gonderilmedi = true;
        co_return yok;
    }
    const QPointer<DjKayitFormu> ben(this);
    Akis *akis = akis_;
    // The flow is captured apart from the body: if the body is gone by the time this runs, only
    // the drawing is skipped and the write still goes.
    Kaydi::Yazma yazma = [ben, akis, govde, gonderim, ek] {
        // Busy by now: the body draws itself so before the write goes.
        if (ben)
            ben->ciz();
        return akis->yaz(govde, gonderim, ek);
    };
    Kaydi::Ayar ayar{.akis = akis_, .hemenOku = false, .reddet = kendiGosterir};
    QCoro::Task<Kaydi::Sonuc> kayit = Kaydi::kaydet(pencere_->durum(), std::move(yazma), std::move(ayar));
    Kaydi::Sonuc s = co_await std::move(kayit);
    co_return s;
}

QCoro::Task<> DjKayitFormu::gonder(Json govde, Akis::Gonderim gonderim, Json ek, QString bekleyen) {
    const QPointer<DjKayitFormu> ben(this);
    QCoro::Task<Kaydi::Sonuc> kayit = kaydiGonder(std::move(govde), std::move(gonderim), std::move(ek));
    const Kaydi::Sonuc s = co_await std::move(kayit);
    // The body may have been destroyed during the wait, so no member is touched before this check.
    if (!ben || s.gonderilmedi)
        co_return;
    // A text here means the new input was held back because of an earlier write, so s.sonuc and
    // s.hata are not passed to sonucuUygula.
    if (!s.durumHatasi.isEmpty()) {
        // The earlier write did get stored. Sending the changed input now could create the record
        // twice, so the window ends here.
        if (s.bulundu) {
            oncekiKaydedildi();
            co_return;
        }
        const bool yok = s.durumHatasi == YazmaAkisiTemeli::kOncekiBulunamadi;
        if (yok)
            bant_->metinAyarla(QStringLiteral(
                "Önceki kayıt sunucuda bulunamadı; değişikliğiniz gönderilmedi. \"Kaydet\" değişikliği yeni "
                "kayıt olarak gönderir; \"Tekrar dene\" önceki kaydı aynı işlem numarasıyla gönderir."));
        else
            bant_->metinAyarla(!bekleyen.isEmpty()
                                   ? bekleyen
                                   : QStringLiteral("Önceki kayıt sunucuda saklanmış olabilir; değişiklik "
                                                    "gönderilmedi. Önce \"Durumu sorgula\" ile bakın."));
        // The band already has its new text and the body is redrawn before the dialog opens, so
        // both are right behind it. Nothing follows the dialog, so the body may go away while it
        // is open.
        ciz();
        co_await dpxHata(this,
                         yok ? QStringLiteral("Önceki kayıt bulunamadı") : QStringLiteral("Sonuç belirsiz"),
                         s.durumHatasi);
        co_return;
    }
    sonucuUygula(s.sonuc, s.hata);
}

void DjKayitFormu::oncekiKaydedildi() {
    const QString ne = kaydedilenAciklama();
    // With an aciklama of "Mart planı" the second line starts "Mart planı — değişikliğiniz
    // gönderilmedi"; without one the dash is dropped too.
    kaydedildi(QStringLiteral("Önceki kayıt sunucuda bulundu"),
               (ne.isEmpty() ? QString() : ne + QStringLiteral(" — ")) +
                   QStringLiteral("değişikliğiniz gönderilmedi; kaydı listeden açıp düzenleyin."));
}

QString DjKayitFormu::kaydedilenAciklama() const {
    const auto it = akis_->ek().find("aciklama");
    // The type is checked first because get<std::string> throws on a value that is not a string.
    return it != akis_->ek().end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                      : QString();
}

void DjKayitFormu::kayitSonucu(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata,
                               const QString &varsayilan, const QString &alt) {
    // The flow's stage counts as well as the record: a write can be settled as stored with no
    // record in hand, and the toast then uses varsayilan.
    if (sonuc || akis_->asama() == YazmaAsamasi::basarili) {
        const QString mesaj = sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj : varsayilan;
        // Found after an open outcome the record is what was sent then, whatever the fields show.
        const QString ne = akis_->kayitBulundu() ? kaydedilenAciklama() : QString();
        kaydedildi(mesaj, ne.isEmpty() ? alt : ne);
        return;
    }
    // acikKaldi comes first in the test because it also redraws the band and the body, which is
    // needed even when there is no error. While the outcome is open, the error is not shown as a
    // refusal.
    if (acikKaldi() || !hata)
        return;
    bant_->reddiGoster(*hata, djHataMetni(*hata));
}

void DjKayitFormu::kaydedildi(const QString &mesaj, const QString &alt) {
    // Lists are reread before the window closes, so the stored record can show there. pencere_
    // must be set by now, as it is used unchecked.
    tazele();
    dpxBildirim(window(), mesaj, {.alt = alt});
    pencere_->bitir(true);
}

bool DjKayitFormu::acikKaldi() {
    bant_->metniYenile();
    ciz();
    if (!belirsiz())
        return false;
    // Nobody knows whether it was stored: the lists show what the server has.
    tazele();
    return true;
}

QCoro::Task<> DjKayitFormu::aralikGunuSec(std::optional<QDate> *baslangic, std::optional<QDate> *bitis,
                                          bool bitisMi) {
    const QPointer<DjKayitFormu> ben(this);
    // Takes in what the fields hold now; the ciz after the choice draws from the body's state and
    // could otherwise overwrite unsaved typing.
    oku();
    const QDate bugun = QDate::currentDate();
    // For an end still empty and a start of 10 March, the picker opens on 10 March; for a start
    // still empty it opens on today, even if the end is set.
    const std::optional<QDate> ilk = bitisMi && *bitis ? *bitis : *baslangic;
    const QDate acilis = ilk.value_or(bugun);
    // Both limits fall on 1 January: during 2025 they are 2015-01-01 and 2035-01-01.
    const QDate enAz(bugun.year() - 10, 1, 1), enFazla(bugun.year() + 10, 1, 1);
    const std::optional<QDate> gun = co_await dpxTarihSor(this, acilis, enAz, enFazla);
    // A cancelled picker leaves the earlier date as it was; a body gone meanwhile means the
    // pointers may no longer be written through.
    if (!ben || !gun)
        co_return;
    *(bitisMi ? bitis : baslangic) = *gun;
    ciz();
}

} // namespace tarvix
