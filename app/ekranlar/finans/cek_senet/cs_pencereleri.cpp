/*
 * Builds the record form and the status step window for cheques and notes on a shared base that
 * watches the options, keeps the field errors and makes the account picker. Input goes into the
 * values in d_, and yenile() redraws what depends on them, the loaded options and the customer
 * right. Each constructor creates its widgets first, then calls altKoy for the first draw and
 * finally copies d_ to ilk_, which kirli() compares with. Saving checks locally, builds a body
 * from d_ and hands it to gonder; the two functions at the end open a body in its window and await
 * the result.
 */
#include "app/ekranlar/finans/cek_senet/cs_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/cek_senet/cs_rozet.h"
#include "app/ekranlar/finans/cek_senet/cs_yazma.h"
#include "app/ekranlar/finans/fin_hesap_yeri.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/fin_yazma_penceresi.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The permission key under which a refusal is looked up in cariHakki(); the right counts as
// missing or present together with what the options say.
const QString kCariReddi = QStringLiteral("customers.edit");

} // namespace

// ---- What both windows share ----

struct CsPencereGovdesi::Izleme {
    // Holding the watch as a member keeps the options observed for as long as the window body
    // lives, so secenekler() can read the current state at any time.
    CsSecenekSaglayici::Izleme secenek;
};

CsPencereGovdesi::CsPencereGovdesi(Kapsayici &oturum, CsYazici *yazici, QWidget *ust)
    : FinYazmaGovdesi(yazici,
                      {.onceki = QStringLiteral("Daha önce gönderilen bir işlemin sonucu bilinmiyor."),
                       .bekliyor = QStringLiteral("Önceki işlemin sonucu belirsiz: önce onu sonuçlandırın "
                                                  "(kaydedilmiş ya da aynı işlemle yeniden gönder).")},
                      12, ust),
      oturum_(oturum), izleme_(std::make_unique<Izleme>(Izleme{csSecenekProvider(oturum).izle(0)})) {
    // Options can arrive, and a permission can be refused, while the window is open. Both feed
    // cariHakki(), so both redraw; with this as the context object Qt drops the connections when
    // the body is destroyed.
    connect(&izleme_->secenek.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, [this] { yenile(); });
}

// Defined here because the unique_ptr needs the complete Izleme to delete it, and the header only
// declares that struct.
CsPencereGovdesi::~CsPencereGovdesi() = default;

// Empty as long as the watch holds no value. Callers hand the optional on or test it; none of them
// waits for the load.
std::optional<CsFormSecenekleri> CsPencereGovdesi::secenekler() const {
    return izleme_->secenek.durum().deger;
}

// Computed anew on each call and not stored, since the answer can change between two draws. The
// save asks again as well, so the body follows the right as it stands at that moment.
bool CsPencereGovdesi::cariHakki() const {
    return csCariHakki(secenekler(), yetkiReddiProvider(oturum_).reddedildi(kCariReddi));
}

void CsPencereGovdesi::pencereyeKoy(DpxFormPenceresi *cerceve) {
    // The base runs first so that the window is in place when the errors are put up; a draw made
    // earlier could not show them.
    FinYazmaGovdesi::pencereyeKoy(cerceve);
    hatalariGoster();
    finOdagiIceAl(this, cerceve);
}

void CsPencereGovdesi::hatalariGoster() {
    // altKoy draws from inside the constructors, before the body has been put into a window.
    // Without this test that first draw would go through a null pointer.
    if (!pencere)
        return;
    pencere->alanHatalariAyarla(finAlanHatalari(hatalar_));
}

CsCariSecici *CsPencereGovdesi::cariSecici(qint64 &id, QString &ad, const QString &hataAnahtari, bool kilit,
                                           const QString &ipucu) {
    // id and ad are captured by reference and must be members that live as long as the picker, as
    // the fields of d_ do. The error key is copied, because the caller passes a temporary.
    return new CsCariSecici(
        csCariArama(oturum_), id, ad,
        [this, &id, &ad, hataAnahtari](qint64 secilen, const QString &secilenAd) {
            id = secilen;
            ad = secilenAd;
            // The pick is stored and its error removed before the redraw, because yenile() hands
            // id and ad back to the picker and shows whatever hatalar_ still holds.
            hatalar_.remove(hataAnahtari);
            yenile();
        },
        kilit, ipucu, this);
}

DpxAlan *CsPencereGovdesi::altKoy(QString &aciklama, FinNotTuru etkiTuru) {
    auto *alan = finMetinAlani(aciklama, QString(), 300, [&aciklama](const QString &m) { aciklama = m; });
    alan->setObjectName(QStringLiteral("aciklama"));
    auto *aciklamaAlani = new DpxAlan(QStringLiteral("Açıklama"), false, alan);
    kok_->addWidget(aciklamaAlani);
    etkiNotu_ = new FinNot(QString(), etkiTuru, {}, {}, this);
    etkiNotu_->setObjectName(QStringLiteral("etkiler"));
    kok_->addWidget(etkiNotu_);
    bantKoy();
    hataNotuKoy();
    bandiCiz();
    // Called while the derived constructor runs, so this reaches that class's own yenile(). Every
    // widget which that method uses without a null test must exist before altKoy is called.
    yenile();
    return aciklamaAlani;
}

void CsPencereGovdesi::reddiGoster(const FinHata &h) {
    genelHataAyarla(reddiMetni(h));
    // The server's errors replace the earlier ones completely, so a message from a previous
    // attempt does not stay beside the new answer. Their keys are the body's names, such as
    // "vade_tarihi", the same ones the fields are registered under.
    hatalar_.clear();
    for (const auto &[k, v] : h.hatalar())
        hatalar_.insert(k, v);
}

// ---- The form ----

CsFormuGovdesi::CsFormuGovdesi(Kapsayici &oturum, std::optional<CekSenet> kayit, QString yon, QWidget *ust)
    : CsPencereGovdesi(oturum, new CsYazici(oturum, CsYazici::Tur::kayit, kayit ? kayit->id : 0), ust),
      kayit_(std::move(kayit)),
      d_(kayit_ ? CsFormDegerleri::kayittan(*kayit_, finBugun()) : CsFormDegerleri::yeni(yon, finBugun())) {
    // The order of initialisation matters here: the base reads kayit->id before the record is
    // moved into kayit_, and d_ is filled from kayit_ afterwards, not from the emptied parameter.
    // kayit_ must therefore stay declared before d_.
    setObjectName(QStringLiteral("csFormu"));
    // The lock covers kind, direction, amount and account. Dates, number, bank, drawer and
    // description stay editable on a locked record.
    const bool kilit = kilitli();
    auto *tur = finMiniSecim(
        d_.tur,
        {{QStringLiteral("cek"), QStringLiteral("Çek")}, {QStringLiteral("senet"), QStringLiteral("Senet")}},
        [this] { yenile(); });
    tur->setObjectName(QStringLiteral("tur"));
    tur->setEnabled(!kilit);
    auto *yonSecimi = finMiniSecim(d_.yon,
                                   {{QStringLiteral("alinan"), QStringLiteral("Alınan")},
                                    {QStringLiteral("verilen"), QStringLiteral("Verilen")}},
                                   [this] { yenile(); });
    yonSecimi->setObjectName(QStringLiteral("yon"));
    yonSecimi->setEnabled(!kilit);
    // The keys of alanlar_ are the names errors arrive under, from csFormDenetle as well as from
    // the server. A field stored under another key would not get its message.
    alanlar_["tur"] = new DpxAlan(QStringLiteral("Tür"), false, tur);
    alanlar_["yon"] = new DpxAlan(QStringLiteral("Yön"), false, yonSecimi);
    kok_->addWidget(finIkili(alanlar_["tur"], alanlar_["yon"], this));

    auto *tutar = new FinTutarAlani(d_.tutarMetni, false, [this](const QString &m) {
        d_.tutarMetni = m;
        // Editing the amount takes its own error away at once, while the errors of other fields
        // stay until they are edited or the next check replaces them.
        hatalar_.remove(QStringLiteral("tutar"));
        yenile();
    });
    tutar->setObjectName(QStringLiteral("tutar"));
    tutar->setIpucu(QStringLiteral("0,00"));
    tutar->setEnabled(!kilit);
    if (!kayit_) {
        // The amount takes the focus once the window is on screen.
        QPointer<QLineEdit> alan = tutar->alan();
        // The focus is set later, when the window may already have been closed. The QPointer turns
        // null if the line edit is deleted in between, which the lambda tests before using it.
        finSonra(this, [alan] {
            if (alan)
                alan->setFocus();
        });
    }
    auto *vade = finGunKutusu(d_.vade, QStringLiteral("Vade tarihi"), [this] {
        hatalar_.remove(QStringLiteral("vade_tarihi"));
        yenile();
    });
    vade->setObjectName(QStringLiteral("vade"));
    alanlar_["tutar"] = new DpxAlan(QStringLiteral("Tutar"), true, tutar);
    tutar->satirKoy(alanlar_["tutar"]);
    alanlar_["vade_tarihi"] = new DpxAlan(QStringLiteral("Vade Tarihi"), true, vade);
    kok_->addWidget(finIkili(alanlar_["tutar"], alanlar_["vade_tarihi"], this));

    auto *duzenleme = finGunKutusu(d_.duzenleme, QStringLiteral("Tarih seçin"), [this] { yenile(); });
    duzenleme->setObjectName(QStringLiteral("duzenleme"));
    auto *temizle = new DpxDugme({.etiket = QStringLiteral("Temizle"),
                                  .eylem =
                                      [this, duzenleme] {
                                          d_.duzenleme = std::nullopt;
                                          duzenleme->tarihAyarla(std::nullopt);
                                          yenile();
                                      },
                                  .ic = {8, 4, 8, 4}});
    auto *duzenlemeSatiri = new QWidget(this);
    auto *dd = dpxYatayDuzen(duzenlemeSatiri, 6);
    dd->addWidget(duzenleme, 1);
    dd->addWidget(temizle);
    auto *belge = finMetinAlani(d_.belgeNo, QString(), 60, [this](const QString &m) { d_.belgeNo = m; });
    belge->setObjectName(QStringLiteral("belgeNo"));
    alanlar_["duzenleme_tarihi"] = new DpxAlan(QStringLiteral("Düzenleme Tarihi"), false, duzenlemeSatiri);
    alanlar_["belge_no"] = new DpxAlan(QStringLiteral("Çek No"), false, belge);
    kok_->addWidget(finIkili(alanlar_["duzenleme_tarihi"], alanlar_["belge_no"], this));

    cari_ = cariSecici(d_.cariId, d_.cariAdi, QStringLiteral("cari_id"), kilit,
                       QStringLiteral("Cari adı, kodu ya da vergi no ile ara…"));
    cari_->setObjectName(QStringLiteral("cari"));
    alanlar_["cari_id"] = new DpxAlan(QStringLiteral("Cari (müşteri)"), false, cari_);
    kok_->addWidget(alanlar_["cari_id"]);

    // The ledger choice belongs to new records only. For an edit defterSatiri_ stays null, and
    // yenile() uses that to skip the whole row.
    if (!kayit_) {
        auto *defter =
            new DpxOnayKutusu(true, QStringLiteral("Cari deftere işle"), QString(), [this](bool v) {
                // Only a user who may post changes the choice.
                if (cariHakki())
                    d_.defterSecimi = v;
                // Redrawn even when the choice was not stored: yenile() sets the box from
                // csDefterIsle again, so a click by a user without the right does not remain on
                // screen as if it had counted.
                yenile();
            });
        defter->setObjectName(QStringLiteral("defter"));
        auto *islem = finGunKutusu(d_.islemTarihi, QStringLiteral("Tarih seçin"), [this] { yenile(); });
        alanlar_["islem_tarihi"] = new DpxAlan(QStringLiteral("Cari İşlem Tarihi"), false, islem);
        defterSatiri_ = finIkili(defter, alanlar_["islem_tarihi"], this);
        kok_->addWidget(defterSatiri_);
    }

    auto *banka = finMetinAlani(d_.bankaAdi, QString(), 120, [this](const QString &m) { d_.bankaAdi = m; });
    banka->setObjectName(QStringLiteral("banka"));
    auto *kesideci =
        finMetinAlani(d_.kesideci, QString(), 120, [this](const QString &m) { d_.kesideci = m; });
    kesideci->setObjectName(QStringLiteral("kesideci"));
    alanlar_["banka_adi"] = new DpxAlan(QStringLiteral("Banka"), false, banka);
    alanlar_["kesideci"] = new DpxAlan(QStringLiteral("Keşideci / Borçlu"), false, kesideci);
    bankaYeri_ = alanlar_["banka_adi"];
    kok_->addWidget(finIkili(alanlar_["banka_adi"], alanlar_["kesideci"], this));
    alanlar_["aciklama"] = altKoy(d_.aciklama, FinNotTuru::bilgi);
    // Taken last, once the defaults and the record's values are in d_. An untouched window
    // therefore compares equal and does not count as changed; a default set after this line would
    // make it look edited from the start.
    ilk_ = d_;
}

// Depends on the right as well as the values, so the list can change without any input once the
// options have loaded.
QStringList CsFormuGovdesi::etkiler() const {
    return csFormEtkileri(d_, kayit_, cariHakki());
}

// Derives labels, visibility and notes from d_, the record and the right, and changes none of the
// values itself. It can run as often as needed once the constructor has built the widgets.
void CsFormuGovdesi::yenile() {
    // Everything except "verilen" is treated as received, an empty direction included; the label,
    // hint and ledger texts below all follow this one flag.
    const bool alinan = d_.yon != u"verilen";
    const bool hak = cariHakki();
    // QMap's operator[] inserts a null pointer for an unknown key, so the keys used here must be
    // exactly those the constructor filled in.
    alanlar_["yon"]->setIpucu(alinan ? QStringLiteral("Müşteriden alınan (portföy)")
                                     : QStringLiteral("Tedarikçiye verilen"));
    alanlar_["belge_no"]->etiket()->setMetin(d_.tur == u"cek" ? QStringLiteral("Çek No")
                                                              : QStringLiteral("Senet No"));
    alanlar_["cari_id"]->etiket()->setMetin(alinan ? QStringLiteral("Cari (müşteri)")
                                                   : QStringLiteral("Cari (tedarikçi)"));
    // A note has no drawee bank; its cell stays so the row keeps its shape.
    bankaYeri_->setVisible(d_.tur == u"cek");
    cari_->ayarla(d_.cariId, d_.cariAdi, kilitli());
    if (defterSatiri_) {
        // Without an account there is no ledger to post to, so the box and its posting date
        // disappear together; they come back with the first pick.
        defterSatiri_->setVisible(d_.cariId > 0);
        // The box is found by the object name given in the constructor. Renaming it there alone
        // would make this lookup return null.
        auto *kutu = defterSatiri_->findChild<DpxOnayKutusu *>(QStringLiteral("defter"));
        kutu->setDeger(csDefterIsle(d_, hak));
        kutu->setAltSatir(!hak     ? QStringLiteral("Müşteriler düzenleme yetkisi gerekir.")
                          : alinan ? QStringLiteral("Müşterinin borcu kapanır (tahsilat).")
                                   : QStringLiteral("Tedarikçinin borcu kapanır (ödeme)."));
    }
    const QStringList e = etkiler();
    // An edit gets no heading above its effects, a new record does. With no effects at all the
    // note is hidden, so that no empty frame is left behind.
    etkiNotu_->ayarla(kayit_ ? QString() : QStringLiteral("Cari ve kasa etkisi:"), FinNotTuru::bilgi, e);
    etkiNotu_->setVisible(!e.isEmpty());
    hatalariGoster();
}

// Registers each field under its key, which is how alanHatalariAyarla later finds the place for a
// message. It needs the window, so it cannot run from the constructor.
void CsFormuGovdesi::alanlariKaydet() {
    for (auto it = alanlar_.cbegin(); it != alanlar_.cend(); ++it)
        pencere->alanKaydet(it.key(), it.value());
}

QCoro::Task<> CsFormuGovdesi::kaydet() {
    // A second save, for instance from the keyboard while the first is still running, ends here
    // and sends nothing.
    if (mesgul())
        co_return;
    const QMap<QString, QString> yerel = csFormDenetle(d_);
    if (!yerel.isEmpty()) {
        // The local result replaces all kept errors, including those of an earlier server answer,
        // and no request is made until the check comes back empty.
        hatalar_ = yerel;
        yenile();
        co_return;
    }
    Json govde = csFormGovdesi(d_, kayit_, cariHakki());
    // An edit whose values were changed and then put back yields an empty body: there is nothing
    // to write, so the window closes without a request. A new record does not take this way out.
    if (kayit_ && govde.empty()) {
        dpxDiyalogKapat(this);
        co_return;
    }
    co_await gonder(std::move(govde));
}

// ---- The status window ----

CsDurumGovdesi::CsDurumGovdesi(Kapsayici &oturum, CekSenet kayit, QString hedef, QWidget *ust)
    : CsPencereGovdesi(oturum, new CsYazici(oturum, CsYazici::Tur::durum, kayit.id), ust),
      kayit_(std::move(kayit)), gecis_(csGecis(kayit_, hedef)) {
    // gecis_ is worked out from the member kayit_, because the parameter has already been moved
    // from by then; kayit_ must stay declared before gecis_. The base reads kayit.id still
    // earlier, before that move.
    setObjectName(QStringLiteral("csDurumPenceresi"));
    d_.islemTarihi = finBugun();

    // The record in short: kind and number, who and when, from and to, the amount.
    auto *ozet = new QWidget(this);
    ozet->setObjectName(QStringLiteral("ozet"));
    ozet->setAttribute(Qt::WA_StyledBackground);
    // The "#ozet" selector limits the frame to this one widget; an unscoped rule would also draw
    // the border around the labels inside it. It has to match the object name set above.
    ozet->setStyleSheet(QStringLiteral("#ozet { background: %1; border: 1px solid %2; border-radius: 10px; }")
                            .arg(Tema::stilRengi(Tema::Palet::gri50), Tema::stilRengi(Tema::Palet::gri200)));
    auto *od = dpxYatayDuzen(ozet, -1, {12, 10, 12, 10});
    auto *sol = new QVBoxLayout;
    sol->setSpacing(4);
    QString ust1 = (kayit_.yon == u"verilen" ? QStringLiteral("Verilen ") : QStringLiteral("Alınan ")) +
                   kayit_.turEtiketi();
    if (!kayit_.belgeNo.isEmpty())
        ust1 += QStringLiteral(" · ") + kayit_.belgeNo;
    QLabel *b = dpxDuzEtiket(ust1, ozet);
    b->setFont(dpxYazi(13, QFont::Bold));
    sol->addWidget(b);
    QLabel *kim = dpxDuzEtiket(QString(), ozet);
    kim->setFont(dpxYazi(12));
    kim->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    const QString kimMetni = kayit_.kisi() + QStringLiteral(" · vade ") + crTarih(kayit_.vadeTarihi);
    // The text is cut to 320 pixels with the label's own metrics, so the font must be set before
    // this line. The tooltip keeps the full name and due date.
    kim->setText(kim->fontMetrics().elidedText(kimMetni, Qt::ElideRight, 320));
    kim->setToolTip(kimMetni);
    sol->addWidget(kim);
    auto *gecisSatiri = new QHBoxLayout;
    gecisSatiri->setSpacing(6);
    gecisSatiri->addWidget(new CsDurumRozeti(kayit_.durum, kayit_.durumEtiket, ozet));
    QLabel *ok = dpxDuzEtiket(QStringLiteral("→"), ozet);
    gecisSatiri->addWidget(ok);
    gecisSatiri->addWidget(new CsDurumRozeti(gecis_.durum, QString(), ozet));
    gecisSatiri->addStretch();
    sol->addLayout(gecisSatiri);
    od->addLayout(sol, 1);
    QLabel *tutar = dpxDuzEtiket(crPara(kayit_.tutar), ozet);
    tutar->setFont(dpxYazi(18, QFont::Bold));
    od->addWidget(tutar, 0, Qt::AlignRight | Qt::AlignVCenter);
    kok_->addWidget(ozet);

    auto *islem = finGunKutusu(d_.islemTarihi, QStringLiteral("Tarih seçin"), [this] { yenile(); });
    kok_->addWidget(new DpxAlan(QStringLiteral("İşlem Tarihi"), false, islem));

    // The account place exists only for steps that involve an account, either required or as the
    // bank handed the collection. For other steps hesapYeri_ stays null and yenile() passes over
    // it.
    if (gecis_.hesapGerekli || gecis_.bankaHesabi) {
        hesapYeri_ = new FinHesapYeri(
            {.hataOneki = QStringLiteral("Hesaplar yüklenemedi: "),
             .yetki = QStringLiteral("Kasa/banka hesabına işlem yetkiniz yok; bu adım için \"Nakit ekleme\" "
                                     "izni gerekir.")},
            -1, this);
        hesapYeri_->setObjectName(QStringLiteral("hesapYeri"));
        kok_->addWidget(hesapYeri_);
    }
    // Only an endorsing step gets the supplier picker and its ledger box. The two are created
    // together, which is why yenile() tests ciro_ alone before using both.
    if (gecis_.ciroCari) {
        ciro_ = cariSecici(d_.ciroId, d_.ciroAdi, QStringLiteral("ciro_cari_id"), false,
                           QStringLiteral("Tedarikçi ara…"));
        ciro_->setObjectName(QStringLiteral("ciro"));
        ciroAlani_ =
            new DpxAlan(QStringLiteral("Ciro Edilen Tedarikçi"), false, ciro_,
                        QStringLiteral("İsteğe bağlı: seçilirse bu carinin borcu çek tutarı kadar kapanır."));
        kok_->addWidget(ciroAlani_);
        auto *kutu = new DpxOnayKutusu(true, QStringLiteral("Tedarikçinin cari hesabına işle"), QString(),
                                       [this](bool) {
                                           d_.defter = !d_.defter;
                                           yenile();
                                       });
        kutu->setObjectName(QStringLiteral("defter"));
        defterKutusu_ = kutu;
        kok_->addWidget(kutu);
    }
    cariUyarisi_ = new FinNot(
        QStringLiteral(
            "Bu adım cari hesaba kayıt yazar ya da geri alır; Müşteriler düzenleme yetkisi gerekir."),
        FinNotTuru::uyari, {}, {}, this);
    cariUyarisi_->setObjectName(QStringLiteral("cariUyarisi"));
    kok_->addWidget(cariUyarisi_);
    // Comes after cariUyarisi_ has been created, since the first draw made in here uses that note
    // without a null test.
    altKoy(d_.aciklama, gecis_.tehlike ? FinNotTuru::uyari : FinNotTuru::bilgi);
    ilk_ = d_;
}

// The account in effect is derived from the step, the record, the options and the user's pick.
// d_.secilenHesap holds only the pick, so drawing, checking and sending should ask this method
// instead of reading that field.
qint64 CsDurumGovdesi::seciliHesap() const {
    return csSeciliHesap(gecis_, kayit_, secenekler(), d_);
}

QStringList CsDurumGovdesi::etkiler() const {
    return csDurumEtkileri(gecis_, d_);
}

Json CsDurumGovdesi::govde() const {
    return csDurumGovdesi(gecis_, kayit_, secenekler(), d_, cariHakki());
}

QString CsDurumGovdesi::reddiMetni(const FinHata &h) const {
    // The record moved on meanwhile: the list and the drawer are reloaded; say where it is now.
    const QString simdi = crS(azAlan(h.veri(), "durum"));
    // Both conditions are needed: a 409 can come without a status in its data, and then, as with
    // any other code, the server's own message is shown.
    if (h.kod() == 409 && !simdi.isEmpty())
        return QStringLiteral("Kayıt bu arada değişti; şimdiki durumu: ") + csDurumEtiketi(simdi) +
               QStringLiteral(". Liste tazelendi.");
    return h.message();
}

void CsDurumGovdesi::yenile() {
    const std::optional<CsFormSecenekleri> s = secenekler();
    const bool hak = cariHakki();
    if (hesapYeri_) {
        const auto &durum = izleme_->secenek.durum();
        const QString hal = finHesapHali(s, durum.hata, gecis_.hesapGerekli);
        // The key contains the account in effect, for example "secici:12" for account 12, so
        // another account gives another key. A true answer means the picker is to be built here,
        // and this branch relies on s holding the options by then.
        if (hesapYeri_->goster(hal, durum.hata, QStringLiteral("secici:%1").arg(seciliHesap()))) {
            const qint64 secili = seciliHesap();
            auto *secici = new DpxSecici<qint64>(
                secili, finHesapOgeleri(s->hesaplar, secili, gecis_.hesapGerekli), [this](const qint64 &id) {
                    d_.secilenHesap = id;
                    // The error is dropped before the redraw, otherwise the new pick would still
                    // be shown with the old message.
                    hatalar_.remove(QStringLiteral("hesap_id"));
                    yenile();
                });
            secici->setObjectName(QStringLiteral("hesap"));
            const QString etiket = gecis_.hesapGerekli
                                       ? (kayit_.yon == u"verilen" ? QStringLiteral("Ödeme Hesabı")
                                                                   : QStringLiteral("Tahsil Hesabı"))
                                       : QStringLiteral("Tahsile Verilen Banka Hesabı");
            hesapAlani_ = new DpxAlan(etiket, gecis_.hesapGerekli, secici);
            hesapYeri_->layout()->addWidget(hesapAlani_);
        } else if (!hal.isEmpty()) {
            // A non-empty state means the place shows a message and no picker, so the pointer to
            // the former field is given up; the error callback in alanlariKaydet() tests it. When
            // the state is empty and nothing had to be rebuilt, the existing field and its pointer
            // stay.
            hesapAlani_ = nullptr;
        }
    }
    if (ciro_) {
        ciro_->ayarla(d_.ciroId, d_.ciroAdi, false);
        auto *kutu = static_cast<DpxOnayKutusu *>(defterKutusu_);
        kutu->setVisible(d_.ciroId > 0);
        kutu->setDeger(d_.defter && hak);
        kutu->setAltSatir(
            hak ? QStringLiteral("Kapatırsanız yalnız ciro kaydedilir; tedarikçi bakiyesi değişmez.")
                : QStringLiteral("Müşteriler düzenleme yetkisi gerekir."));
    }
    // Waits for the options through s, because the right cannot be confirmed before they load and
    // the warning would otherwise appear for everyone at first. Endorsing steps are left out, as
    // their ledger box carries the same hint.
    cariUyarisi_->setVisible(gecis_.cariEtkisi && !gecis_.ciroCari && s && !hak);
    etkiNotu_->ayarla(QStringLiteral("Bu işlemin etkisi:"),
                      gecis_.tehlike ? FinNotTuru::uyari : FinNotTuru::bilgi, etkiler());
    hatalariGoster();
}

void CsDurumGovdesi::alanlariKaydet() {
    // The account field is made anew as the options change: its error goes to the one shown.
    pencere->alanKaydet(QStringLiteral("hesap_id"), hesapYeri_, [this](const std::optional<QString> &h) {
        if (hesapAlani_)
            hesapAlani_->hataAyarla(h);
    });
    // The endorsement field is made once and not replaced, so it is registered directly, unlike
    // the account field, which is looked up when the error arrives.
    if (ciroAlani_)
        pencere->alanKaydet(QStringLiteral("ciro_cari_id"), ciroAlani_);
}

QCoro::Task<> CsDurumGovdesi::kaydet() {
    if (mesgul())
        co_return;
    // Only a required account stops the save. Where the account is optional, as with a bank handed
    // the collection, the step is sent without one.
    if (gecis_.hesapGerekli && seciliHesap() < 1) {
        hatalar_ = {{QStringLiteral("hesap_id"), QStringLiteral("Kasa/banka hesabı seçin (zorunlu).")}};
        yenile();
        co_return;
    }
    // The body is built at this moment from the current values, options and right, not from what
    // the last draw showed.
    co_await gonder(govde());
}

// ---- Opening them ----

QCoro::Task<bool> csFormu(QWidget *baglam, Kapsayici &oturum, std::optional<CekSenet> kayit, QString yon) {
    // The message and the title depend on whether a record was given, so both are fixed before
    // kayit is moved into the body below.
    const std::function<QString(const CsYazmaSonucu &)> metin = finMesajYoksa<CsYazmaSonucu>(
        kayit ? QStringLiteral("Kayıt güncellendi") : QStringLiteral("Kayıt eklendi"));
    const QString baslik = csFormBasligi(kayit);
    auto *govde = new CsFormuGovdesi(oturum, std::move(kayit), std::move(yon));
    const QString etiket = QStringLiteral("Kaydet");
    co_return co_await finGovdeyiKaydet(baglam, govde, baslik, 620, etiket, metin);
}

QCoro::Task<bool> csDurumPenceresi(QWidget *baglam, Kapsayici &oturum, CekSenet kayit, QString hedef) {
    // hedef is copied here and not moved, because the success message further down still needs the
    // target status.
    auto *govde = new CsDurumGovdesi(oturum, std::move(kayit), hedef);
    // The body has worked out the step in its constructor, so the title and the button text come
    // from there and cannot differ from what the window will do. They are kept as copies before
    // the window takes the body over.
    const QString baslik = govde->gecis().baslik;
    const QString dugme = govde->gecis().dugme;
    // The notice is composed from the saved result and the requested target. Capturing hedef by
    // value lets the function be called after the window has done its work, without relying on
    // this coroutine's own variable.
    const std::function<QString(const CsYazmaSonucu &)> metin = [hedef](const CsYazmaSonucu &s) {
        return csDurumBildirimi({.durum = s.durum, .mesaj = s.mesaj, .uyari = s.uyari}, hedef);
    };
    co_return co_await finGovdeyiKaydet(baglam, govde, baslik, 560, dugme, metin);
}

} // namespace tarvix
