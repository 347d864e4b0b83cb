/*
 * Builds the payment form's fields, keeps their values in the state d_ and sends them through the
 * write flow of that payment. The selectors, the invoice switch and the date boxes write into d_
 * as they change, while the amount and the notes stay in their widgets until oku() copies them.
 * ciz() goes the other way, from d_ to the widgets, and also runs when the write flow reports a
 * change. kaydet() reads, checks and then hands the body to gonder(), and sonucuUygula() words the
 * outcome. dijitalOdemePenceresi() prepares the state for a new or an existing payment, opens the
 * form in a window and turns the window's result into a bool.
 */
#include "app/ekranlar/dijital/odeme/dijital_odeme_formu.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dijital_repository.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_form_acici.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_secenekler.h"
#include "app/ekranlar/dijital/dj_tutar.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_yazmalari.h"
#include "app/ekranlar/dijital/odeme/dj_tarih_kutusu.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_anahtar.h"
#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"

#include <nlohmann/json.hpp>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;
using Bagi = BelirsizBantBagi<DjKayit, DjHata>;

// January is at index 0, so month a of 1 to 12 is kAylar[a - 1]: month 3 reads index 2, "Mart".
// Month 0 means no period and must not be looked up here.
const char *const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

} // namespace

// The base is initialised before d_, so durum.mevcut is still readable for the flow's key when the
// base asks for it; the move into d_ comes after. An existing payment takes the flow of its own
// id, a new one the flow of id 0.
DijitalOdemeFormu::DijitalOdemeFormu(Kapsayici &oturum, DjOdemeFormuDurumu durum, QWidget *ust)
    : DjKayitFormu(
          oturum,
          dijitalOdemeYazmalari(oturum).akis(DjOdemeAnahtari::kayit(durum.mevcut ? durum.mevcut->id : 0)),
          ust),
      d_(std::move(durum)), bugun_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("djOdemeFormu"));
    // A save of this payment still open (from a window left, or the last run) comes back with
    // what it sent in the fields, to be settled before anything else goes.
    if (akis_->asama() == YazmaAsamasi::belirsiz && akis_->govde())
        d_.govdedenDoldur(*akis_->govde());
    // The snapshot is taken after a body left open has been put back, so a form that merely shows
    // that body does not count as changed. Taken earlier, closing it untouched would look like
    // losing input.
    ilk_ = d_;
    const QPointer<DijitalOdemeFormu> ben(this);
    QVBoxLayout *dikey = bantliGovde(
        QStringLiteral("Sunucuda bu kayıt bulunamadı. \"Tekrar dene\" aynı kaydı aynı işlem "
                       "numarasıyla gönderir; ikinci bir ödeme oluşmaz. Ya da alanları değiştirip "
                       "yeniden kaydedin."));

    // The callbacks of these fields hold a QPointer and do nothing once the form is gone, so a
    // late call cannot reach a destroyed d_.
    musteri_ =
        new DpxSecici<qint64>(d_.cariId, djSecenekler(d_.musteriSecenekleri()), [ben](const qint64 &id) {
            if (ben)
                ben->d_.cariId = id;
        });
    musteri_->setObjectName(QStringLiteral("musteri"));
    musteriAlani_ = new DpxAlan(QStringLiteral("Müşteri"), true, musteri_);
    // Fewer than two choices are taken as no client to pick, so a list with a single entry shows
    // the hint too.
    if (d_.musteriSecenekleri().size() < 2)
        musteriAlani_->setIpucu(QStringLiteral(
            "Listede müşteri yok. Önce Müşteri Operasyonları'ndan dijital müşteri profili açın."));
    dikey->addWidget(musteriAlani_);

    kalem_ = new DpxSecici<QString>(d_.kalem, djSecenekler(d_.kalemler), [ben](const QString &k) {
        if (ben)
            ben->d_.kalem = k;
    });
    kalem_->setObjectName(QStringLiteral("kalem"));
    auto *birim = new QLabel(QStringLiteral("₺"));
    birim->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    tutar_ = new DpxGirdi({.metin = d_.tutar,
                           .ipucu = QStringLiteral("0,00"),
                           .sayisal = true,
                           .sonEk = birim,
                           .otomatikOdak = d_.yeniMi()});
    tutar_->setObjectName(QStringLiteral("tutar"));
    tutarAlani_ = new DpxAlan(QStringLiteral("Tutar"), true, tutar_);
    // What will be stored, read by the kit's one reader, beside the field before saving.
    dpxSayiSatiriKoy(tutarAlani_, tutar_, djTutarKurali());
    dikey->addWidget(djIkili(new DpxAlan(QStringLiteral("Ödeme Kalemi"), false, kalem_), tutarAlani_));

    QList<DpxSecenek<int>> aylar{{0, QStringLiteral("Dönem yok")}};
    for (int a = 1; a <= 12; ++a)
        aylar << DpxSecenek<int>{a, QString::fromUtf8(kAylar[a - 1])};
    // A change of period redraws the form, because the year's field is enabled and faded by it in
    // ciz().
    donem_ = new DpxSecici<int>(d_.donemAy, aylar, [ben](const int &a) {
        if (!ben)
            return;
        ben->d_.donemAy = a;
        ben->ciz();
    });
    donem_->setObjectName(QStringLiteral("donem"));
    // The year selector starts without items; the ciz() at the end of the constructor fills it
    // from d_.yillar().
    yil_ = new DpxSecici<int>(d_.donemYil, {}, [ben](const int &y) {
        if (ben)
            ben->d_.donemYil = y;
    });
    yil_->setObjectName(QStringLiteral("donemYili"));
    auto *yilAlani = new DpxAlan(QStringLiteral("Dönem Yılı"), false, yil_);
    yilAlani_ = yilAlani;
    // setGraphicsEffect gives the effect to the field, so it is not kept in a member; ciz() finds
    // it again through graphicsEffect() and changes its opacity.
    yilAlani->setGraphicsEffect(new QGraphicsOpacityEffect(yilAlani));
    dikey->addWidget(djIkili(new DpxAlan(QStringLiteral("Dönem"), false, donem_), yilAlani));

    // The due date is optional, so its box gets a second callback that clears it. The collection
    // day's box below has none, as d_.tahsilat is a plain day.
    vade_ = new DjTarihKutusu(
        QStringLiteral("Belirtilmedi"),
        [ben] {
            if (ben)
                ben->tarihSec(false);
        },
        [ben] {
            if (!ben)
                return;
            ben->d_.vade.reset();
            ben->ciz();
        });
    vade_->setObjectName(QStringLiteral("vade"));
    // The status decides through tahsilMi() whether the collection day is shown, so a change has
    // to redraw the form and not just store the code.
    durumSecici_ = new DpxSecici<QString>(d_.durum, djSecenekler(d_.durumlar), [ben](const QString &k) {
        if (!ben)
            return;
        ben->d_.durum = k;
        ben->ciz();
    });
    durumSecici_->setObjectName(QStringLiteral("durum"));
    auto *vadeAlani = new DpxAlan(QStringLiteral("Vade Tarihi"), false, vade_);
    dikey->addWidget(djIkili(vadeAlani, new DpxAlan(QStringLiteral("Durum"), false, durumSecici_)));

    tahsilat_ = new DjTarihKutusu(QString(), [ben] {
        if (ben)
            ben->tarihSec(true);
    });
    tahsilat_->setObjectName(QStringLiteral("tahsilatTarihi"));
    tahsilatAlani_ = new DpxAlan(QStringLiteral("Tahsilat Tarihi"), false, tahsilat_,
                                 QStringLiteral("Paranın alındığı gün."));
    dikey->addWidget(tahsilatAlani_);

    auto *faturaKutusu = new QWidget(this);
    auto *fk = dpxYatayDuzen(faturaKutusu);
    fatura_ = new DpxAnahtar(d_.fatura, [ben](bool v) {
        if (ben)
            ben->d_.fatura = v;
    });
    fatura_->setObjectName(QStringLiteral("fatura"));
    auto *faturaMetni = new QLabel(QStringLiteral("Fatura kesildi"), faturaKutusu);
    fk->addWidget(fatura_);
    fk->addWidget(faturaMetni);
    fk->addStretch(1);
    dikey->addWidget(
        new DpxAlan(QString(), false, faturaKutusu,
                    QStringLiteral("Bu ödeme için fatura düzenlendiyse açın (yalnız işaret; fatura "
                                   "oluşturmaz).")));

    notlar_ = new QPlainTextEdit(d_.notlar, this);
    notlar_->setPlaceholderText(QStringLiteral("İsteğe bağlı"));
    notlar_->setObjectName(QStringLiteral("notlar"));
    const int satir = notlar_->fontMetrics().lineSpacing();
    // The notes are between two and four text lines tall plus 14 pixels: with a line spacing of 16
    // that is 46 to 78 pixels.
    notlar_->setMinimumHeight(2 * satir + 14);
    notlar_->setMaximumHeight(4 * satir + 14);
    dikey->addWidget(new DpxAlan(QStringLiteral("Tahsilat Notları"), false, notlar_));

    // Ties the names of refused fields to their widgets. "cari_id" and "tutar" are the same names
    // kaydet() compares the refusals with, so a renamed key has to change in both places.
    alanlar_ = {{QStringLiteral("cari_id"), musteriAlani_},
                {QStringLiteral("tutar"), tutarAlani_},
                {QStringLiteral("tahsilat_tarihi"), tahsilatAlani_}};
    // Connected and drawn last, since ciz() uses the widgets made above without checking them for
    // null.
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &DijitalOdemeFormu::ciz);
    ciz();
}

DijitalOdemeFormu::~DijitalOdemeFormu() = default;

// These two fields have no callback into d_, so d_.tutar and d_.notlar can be older than what is
// on screen. Code that needs the typed texts from d_ has to call this first, as kaydet() does.
void DijitalOdemeFormu::oku() {
    d_.tutar = tutar_->metin();
    d_.notlar = notlar_->toPlainText();
}

// Works on a copy, so asking whether there is input leaves d_ as it was. The amount is compared
// trimmed: "100" and "100 " are the same text here.
bool DijitalOdemeFormu::kirli() const {
    DjOdemeFormuDurumu d = d_;
    d.tutar = tutar_->metin();
    d.notlar = notlar_->toPlainText();
    // The amount as typed counts too: a text that does not read yet is input all the same.
    return d.tutar.trimmed() != ilk_.tutar.trimmed() || d.govde() != ilk_.govde();
}

// The amount and the notes are not written back here, so a redraw caused by the write flow or
// another field leaves the text being typed and its cursor alone.
void DijitalOdemeFormu::ciz() {
    bant_->ciz();
    musteri_->setDeger(d_.cariId);
    kalem_->setOgeler(djSecenekler(d_.kalemler));
    kalem_->setDeger(d_.kalem);
    donem_->setDeger(d_.donemAy);
    QList<DpxSecenek<int>> yillar;
    for (int y : d_.yillar())
        yillar << DpxSecenek<int>{y, QString::number(y)};
    yil_->setOgeler(yillar);
    yil_->setDeger(d_.donemYil);
    // Without a period the year means nothing: faded and inert.
    const bool donemli = d_.donemAy > 0;
    yil_->setEnabled(donemli);
    if (auto *solgun = qobject_cast<QGraphicsOpacityEffect *>(yilAlani_->graphicsEffect()))
        solgun->setOpacity(donemli ? 1.0 : 0.45);
    vade_->gunAyarla(d_.vade);
    durumSecici_->setDeger(d_.durum);
    // Hiding the field does not clear d_.tahsilat: switching the status away from collected and
    // back shows the day chosen before.
    tahsilatAlani_->setVisible(d_.tahsilMi());
    tahsilat_->gunAyarla(d_.tahsilat);
    fatura_->setDeger(d_.fatura);
}

// One picker serves both dates: tahsil true sets the collection day, false the due date. The flag
// also picks the allowed range.
QCoro::Task<> DijitalOdemeFormu::tarihSec(bool tahsil) {
    const QPointer<DijitalOdemeFormu> ben(this);
    // The limit is read as the picker opens: a window left open over midnight offers the new day.
    d_.bugun = bugun_();
    const auto [enAz, enFazla] = djOdemeTarihAraligi(d_.bugun, tahsil);
    QDate baslangic = tahsil ? d_.tahsilat : d_.vade.value_or(d_.bugun);
    // A start past the upper limit is moved to it: with a stored day of 12 June and a limit of 10
    // June the picker opens on 10 June.
    if (baslangic > enFazla)
        baslangic = enFazla;
    const std::optional<QDate> gun = co_await dpxTarihSor(this, baslangic, enAz, enFazla);
    // The form may have been destroyed while the picker was open, so ben is checked before d_ is
    // touched. A picker left without a day changes nothing.
    if (!ben || !gun)
        co_return;
    if (tahsil)
        d_.tahsilat = *gun;
    else
        d_.vade = *gun;
    ciz();
}

// Joins client, item and amount with " · " as the text kaydet() sends along with the body. The
// client is left out when none is chosen or the choices lack its id, and the amount when it does
// not read as a number, so the text can shrink to the item alone.
QString DijitalOdemeFormu::aciklama() const {
    QStringList p;
    for (const auto &[id, ad] : d_.musteriSecenekleri())
        if (id == d_.cariId && id > 0)
            p << ad;
    p << d_.kalemAdi();
    if (const std::optional<double> t = DjOdemeFormuDurumu::tutarOku(d_.tutar))
        p << tl(*t);
    return p.join(QStringLiteral(" · "));
}

// A saved payment makes both the cached payment pages and the dashboard stale, so both are read
// again.
void DijitalOdemeFormu::tazele() {
    dijitalOdemelerProvider(oturum_).yenile();
    dijitalDashboardProvider(oturum_).yenile();
}

QCoro::Task<> DijitalOdemeFormu::kaydet() {
    // Nothing is sent without a window, while the window is busy or while the flow is asking the
    // server about an earlier save; a second press during a save ends here.
    if (!pencere_ || pencere_->mesgul() || akis_->sorguluyor())
        co_return;
    oku();
    // The day is read again for the checks, so a form left open over midnight is judged by the new
    // day.
    d_.bugun = bugun_();
    const QList<std::pair<QString, QString>> hatalar = d_.hatalar();
    pencere_->alanHatalariAyarla(hatalar);
    if (!hatalar.isEmpty()) {
        // The first refusal in the kit's warning too, besides every field's own.
        const QString &alan = hatalar.first().first;
        // Client and amount have titles of their own; a refusal of another field is worded as an
        // invalid date. A new check on a field that is not a date needs its own title here.
        const QString baslik = alan == u"cari_id" ? QStringLiteral("Müşteri seçilmedi")
                               : alan == u"tutar" ? QStringLiteral("Geçersiz tutar")
                                                  : QStringLiteral("Geçersiz tarih");
        const QString metin = hatalar.first().second;
        co_await dpxHata(this, baslik, metin);
        co_return;
    }
    // The body is built once and given both to the sender and to gonder(), so what goes to the
    // server and what the flow keeps for a retry are the same.
    const Json govde = d_.govde();
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::Gonderim gonderim = DijitalOdemeYazmalari::gonderim(istemci, DjOdemeYazmaTuru::kaydet, govde);
    Json ek{{"cari_id", d_.cariId}, {"aciklama", aciklama().toStdString()}};
    // The earlier save's outcome still open: the change waits for it.
    const QString bekleyen =
        QStringLiteral("Önceki kayıt sunucuda saklanmış olabilir; değişiklik gönderilmedi. Önce "
                       "\"Durumu sorgula\" ile bakın, \"Kaydedildi say\" deyin ya da \"Tekrar dene\" ile "
                       "önceki kaydı aynı işlem numarasıyla gönderin.");
    QCoro::Task<> gorev = gonder(govde, std::move(gonderim), std::move(ek), bekleyen);
    co_await gorev;
}

// An amount that does not read is shown as 0 in the second line instead of stopping the result
// from being told.
void DijitalOdemeFormu::sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) {
    const QString alt =
        tl(DjOdemeFormuDurumu::tutarOku(d_.tutar).value_or(0)) + QStringLiteral(" · ") + d_.kalemAdi();
    kayitSonucu(sonuc, hata,
                d_.yeniMi() ? QStringLiteral("Ödeme kaydı oluşturuldu")
                            : QStringLiteral("Ödeme kaydı güncellendi"),
                alt);
}

QCoro::Task<bool> dijitalOdemePenceresi(QWidget *baglam, Kapsayici &oturum, DjSozluk durumlar,
                                        DjSozluk kalemler, QList<DjCariSecenek> musteriler, qint64 cariId,
                                        std::optional<DjOdeme> mevcut, DjOdemeFormuAyari ayar) {
    const QDate bugun = QDate::currentDate();
    // For an existing payment cariId is not used, since the form starts from the payment's own
    // values; it presets the client of a new one.
    DjOdemeFormuDurumu d = mevcut ? DjOdemeFormuDurumu::duzenlenen(std::move(durumlar), std::move(kalemler),
                                                                   std::move(musteriler), *mevcut, bugun)
                                  : DjOdemeFormuDurumu::yeni(std::move(durumlar), std::move(kalemler),
                                                             std::move(musteriler), cariId, bugun);
    // Read before d is moved into the form, because the window's title still needs it afterwards.
    const bool yeni = d.yeniMi();
    auto *govde = new DijitalOdemeFormu(oturum, std::move(d));
    DpxFormPenceresi::Ayar pencere{.baslik = yeni ? QStringLiteral("Yeni Ödeme Kaydı")
                                                  : QStringLiteral("Ödeme Kaydını Düzenle"),
                                   .enFazlaGenislik = 620,
                                   .mesgulEtiket = QStringLiteral("Kaydediliyor")};
    QCoro::Task<QVariant> acilis =
        djFormAc(baglam, govde, std::move(pencere), std::move(ayar.acildi), std::move(ayar.pencere));
    const QVariant sonuc = co_await acilis;
    // A window closed without a result gives an invalid QVariant, which counts as not saved.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
