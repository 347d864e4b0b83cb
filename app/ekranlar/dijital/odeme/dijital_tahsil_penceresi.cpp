/*
 * Asks on which day a payment was collected and sends that as one write. dijitalTahsilEt() builds
 * the body, djFormAc() shows it with onayla() as the primary action, and the awaited answer
 * becomes the caller's bool. onayla() checks the day, builds the request and sends it through the
 * base form, and sonucuUygula() turns the outcome into a close or an error text. The write runs on
 * a flow that the session keeps under the payment's key, so it may already be open when the window
 * is built. The flow's change signal drives ciz(), which keeps the date box and the band in step
 * with it.
 */
#include "app/ekranlar/dijital/odeme/dijital_tahsil_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dijital_repository.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_form_acici.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_formu_durumu.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_yazmalari.h"
#include "app/ekranlar/dijital/odeme/dj_tarih_kutusu.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/ikon_etiketi.h"

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;

// Plain text is forced because client and item names end up here: QLabel's automatic detection
// would render a name with markup in it as rich text.
QLabel *etiket(const QString &metin, QRgb renk, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

// Joins just the parts that have text, so a missing one leaves no stray separator. Client "Ada", a
// blank item and month 3 of 2025 give "Ada · Dönem 03/2025"; with nothing to show the result is
// empty and the constructor adds no label.
QString altSatir(const DjOdeme &o, const QString &kalem) {
    QStringList p;
    if (const QString ad = o.cariAdi.trimmed(); !ad.isEmpty())
        p << ad;
    if (const QString k = kalem.trimmed(); !k.isEmpty())
        p << k;
    if (o.donemAy > 0)
        p << QStringLiteral("Dönem ") + o.donemMetni();
    return p.join(QStringLiteral(" · "));
}

} // namespace

// The base is initialised before the members, so odeme.id is read for the flow's key before odeme
// is moved into odeme_. bugun_ is a function and not a stored date, so that today is asked for
// again at each check.
DijitalTahsilPenceresi::DijitalTahsilPenceresi(Kapsayici &oturum, DjOdeme odeme, QString kalemAdi,
                                               QWidget *ust)
    : DjKayitFormu(oturum, dijitalOdemeYazmalari(oturum).akis(DjOdemeAnahtari::tahsil(odeme.id)), ust),
      odeme_(std::move(odeme)), kalemAdi_(std::move(kalemAdi)), gun_(QDate::currentDate()),
      bugun_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("djTahsilPenceresi"));
    // An open collection of this payment comes back with the day it sent.
    if (akis_->asama() == YazmaAsamasi::belirsiz && akis_->govde()) {
        // A body without the key yields an empty string, which parses to an invalid date, and gun_
        // then stays at today.
        const QDate g = QDate::fromString(
            QString::fromStdString(akis_->govde()->value("tahsilat_tarihi", std::string())), Qt::ISODate);
        if (g.isValid())
            gun_ = g;
    }
    const QPointer<DijitalTahsilPenceresi> ben(this);
    auto *dikey = dpxDikeyDuzen(this, 10);

    auto *daire = new QFrame(this);
    daire->setObjectName(QStringLiteral("tahsilSimgesi"));
    daire->setFixedSize(52, 52);
    // The radius is half of the fixed 52 pixels, which makes the square a circle. The selector
    // names this one frame, so the icon label inside does not inherit the background.
    daire->setStyleSheet(QStringLiteral("QFrame#tahsilSimgesi { background: %1; border-radius: 26px; }")
                             .arg(Tema::stilRengi(Tema::Palet::yesil50)));
    auto *ds = dpxYatayDuzen(daire);
    ds->addWidget(new IkonEtiketi(Ikon{0xf53a}, 22, QColor::fromRgba(Tema::Palet::yesil700), daire), 0,
                  Qt::AlignCenter);
    dikey->addWidget(daire, 0, Qt::AlignHCenter);
    auto *soru = etiket(tl(odeme_.tutar) + QStringLiteral(" tahsil edildi olarak işaretlensin mi?"),
                        Tema::Palet::gri900, this);
    soru->setObjectName(QStringLiteral("tahsilSorusu"));
    QFont kalin = soru->font();
    kalin.setBold(true);
    soru->setFont(kalin);
    dikey->addWidget(soru);
    if (const QString alt = altSatir(odeme_, kalemAdi_); !alt.isEmpty()) {
        auto *a = etiket(alt, Tema::Palet::gri500, this);
        a->setObjectName(QStringLiteral("tahsilAltSatiri"));
        dikey->addWidget(a);
    }

    // The task tarihSec() returns is dropped on purpose: a QCoro task starts at once and runs on
    // without its handle. The QPointer turns a call after the window is gone into a no-op.
    tarih_ = new DjTarihKutusu(QString(), [ben] {
        if (ben)
            ben->tarihSec();
    });
    tarih_->setObjectName(QStringLiteral("tahsilatTarihi"));
    dikey->addWidget(
        new DpxAlan(QStringLiteral("Tahsilat Tarihi"), false, tarih_,
                    QStringLiteral("Yalnız ödeme kaydı işaretlenir; cari hesap ve kasa değişmez.")));

    hata_ = new QLabel(this);
    hata_->setObjectName(QStringLiteral("tahsilHatasi"));
    hata_->setTextFormat(Qt::PlainText);
    hata_->setWordWrap(true);
    hata_->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 8px 10px;")
            .arg(Tema::stilRengi(Tema::Palet::kirmizi700), Tema::stilRengi(Tema::Palet::kirmizi50)));
    hata_->hide();
    dikey->addWidget(hata_);

    bantKur(dikey,
            QStringLiteral("Ödeme hâlâ tahsil edilmemiş görünüyor. \"Tekrar dene\" aynı işlem numarasıyla "
                           "gönderir; ikinci kez tahsil edilmez."),
            QStringLiteral("Tahsilatın durumu öğrenilemedi. Bağlantıyı kontrol edip yeniden sorgulayın."));

    // ciz() dereferences tarih_ and bant_, so it is connected and first called after both the
    // fields and the band are set up. The call by hand is needed because a flow that was open
    // beforehand need not signal again.
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &DijitalTahsilPenceresi::ciz);
    ciz();
}

DijitalTahsilPenceresi::~DijitalTahsilPenceresi() = default;

// isHidden() tells whether the label itself was hidden. isVisible() would also be false while the
// window around it is not shown, and an error set by then would read as none.
QString DijitalTahsilPenceresi::hataMetni() const {
    return hata_->isHidden() ? QString() : hata_->text();
}

// Takes the day unchecked; the limit against today is applied in onayla(), before anything is
// sent.
void DijitalTahsilPenceresi::gunAyarla(const QDate &gun) {
    gun_ = gun;
    ciz();
}

void DijitalTahsilPenceresi::ciz() {
    tarih_->gunAyarla(gun_);
    tarih_->etkinAyarla(!bant_->mesgul());
    bant_->ciz();
}

// The picker is awaited, so the window can close meanwhile: ben is tested before gunAyarla()
// touches a member. An empty answer keeps the day as it was.
QCoro::Task<> DijitalTahsilPenceresi::tarihSec() {
    const QPointer<DijitalTahsilPenceresi> ben(this);
    // Today is read as the picker opens: a window left open over midnight offers the new day.
    const auto [enAz, enFazla] = djOdemeTarihAraligi(bugun_(), true);
    // A day restored or set beyond the upper limit would start the picker outside its own range,
    // so it starts at the limit instead. gun_ itself changes only when a day is picked.
    const QDate baslangic = gun_ > enFazla ? enFazla : gun_;
    const std::optional<QDate> gun = co_await dpxTarihSor(this, baslangic, enAz, enFazla);
    if (ben && gun)
        gunAyarla(*gun);
}

QCoro::Task<> DijitalTahsilPenceresi::onayla() {
    // A second press during a send, or a press while the flow is querying an open outcome, ends
    // here, before the error text is cleared.
    if (!pencere_ || pencere_->mesgul() || akis_->sorguluyor())
        co_return;
    const QPointer<DijitalTahsilPenceresi> ben(this);
    hata_->clear();
    hata_->hide();
    // Never after today, also when the day changed while the window stood open.
    if (!gun_.isValid() || gun_ > bugun_()) {
        hata_->setText(QStringLiteral("Tahsilat tarihi bugünden sonra olamaz."));
        hata_->show();
        co_return;
    }
    // These keys are read again elsewhere: "id" when the sender is built and when the write is
    // looked up on the server, "tahsilat_tarihi" when a new window takes over an open collection.
    const Json govde{{"id", odeme_.id}, {"tahsilat_tarihi", tarihAnahtari(gun_).toStdString()}};
    // Data kept beside the body, not in it. "cari_id" lets the read-back ask for this client's
    // payments alone, and "aciklama" is the text that names the write in a list of open ones. A
    // blank client name is replaced by the item's.
    Json ek{{"cari_id", odeme_.cariId},
            {"aciklama",
             (odeme_.cariAdi.trimmed().isEmpty() ? kalemAdi_ : odeme_.cariAdi.trimmed()).toStdString() +
                 " · " + tl(odeme_.tutar).toStdString()}};
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::Gonderim gonderim = DijitalOdemeYazmalari::gonderim(istemci, DjOdemeYazmaTuru::tahsil, govde);
    QCoro::Task<Kaydi::Sonuc> kayit = kaydiGonder(govde, std::move(gonderim), std::move(ek));
    const Kaydi::Sonuc s = co_await std::move(kayit);
    // The window may have been destroyed during the await, so ben comes first; hata_ and akis_
    // must not be touched without it.
    if (!ben || s.gonderilmedi)
        co_return;
    if (!s.durumHatasi.isEmpty()) {
        // The status error can arrive although the flow has meanwhile settled as stored. That
        // counts as success, and the window must not go on to warn about an uncertain earlier
        // collection.
        if (akis_->asama() == YazmaAsamasi::basarili) {
            sonucuUygula(akis_->sonuc(), std::nullopt);
            co_return;
        }
        hata_->setText(s.durumHatasi + QStringLiteral("\nÖnceki tahsilat sunucuda kaydedilmiş olabilir."));
        hata_->show();
        ciz();
        co_return;
    }
    sonucuUygula(s.sonuc, s.hata);
}

void DijitalTahsilPenceresi::tazele() {
    // A collection can move a payment from one state filter to another, so the pages of all
    // queries are reloaded and not just the one on screen.
    dijitalOdemelerProvider(oturum_).yenile();
    dijitalDashboardProvider(oturum_).yenile();
}

void DijitalTahsilPenceresi::sonucuUygula(const std::optional<DjKayit> &sonuc,
                                          const std::optional<DjHata> &hata) {
    // Success may come without a record, when only the flow's stage says so. The day shown is the
    // server's if the record has one, otherwise the one chosen here.
    if (sonuc || akis_->asama() == YazmaAsamasi::basarili) {
        const QString sunucudan = sonuc ? sonuc->tahsilatTarihi() : QString();
        const QString gun = sunucudan.isEmpty() ? tarihAnahtari(gun_) : sunucudan;
        kaydedildi(QStringLiteral("Tahsilat kaydedildi"),
                   tl(odeme_.tutar) + QStringLiteral(" · ") + tarihSaat(gun));
        return;
    }
    // An outcome that is still open belongs to the band with its query and retry actions. hata_ is
    // for a settled failure, so here it stays untouched.
    if (acikKaldi() || !hata)
        return;
    hata_->setText(djHataMetni(*hata));
    hata_->show();
}

// The payment, the label and the settings are taken by value because the coroutine is suspended
// while the window is open. oturum is a reference and has to outlive the await.
QCoro::Task<bool> dijitalTahsilEt(QWidget *baglam, Kapsayici &oturum, DjOdeme odeme, QString kalemAdi,
                                  DjTahsilAyari ayar) {
    auto *govde = new DijitalTahsilPenceresi(oturum, std::move(odeme), std::move(kalemAdi));
    DpxFormPenceresi::Ayar pencere{.baslik = QStringLiteral("Tahsilat"),
                                   .enFazlaGenislik = 420,
                                   .birincilEtiket = QStringLiteral("Tahsil edildi"),
                                   .mesgulEtiket = QStringLiteral("Kaydediliyor")};
    QCoro::Task<QVariant> acilis = djFormAc(baglam, govde, std::move(pencere), std::move(ayar.acildi),
                                            std::move(ayar.pencere), &DijitalTahsilPenceresi::onayla);
    const QVariant sonuc = co_await acilis;
    // An invalid answer, as well as an explicit false, counts as not collected.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
