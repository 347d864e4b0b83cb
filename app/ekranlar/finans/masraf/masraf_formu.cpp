#include "app/ekranlar/finans/masraf/masraf_formu.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/cek_senet/cs_istemci.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/masraf/masraf_belge_alani.h"
#include "app/ekranlar/finans/masraf/masraf_pencereleri.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/ortak/cs_cari_secici.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

QWidget *ikili(QWidget *sol, QWidget *sag, QWidget *ust) {
    auto *satir = new QWidget(ust);
    auto *d = dpxYatayDuzen(satir, 12);
    // Both at the top: a message or help line under one does not move the other.
    d->addWidget(sol, 1, Qt::AlignTop);
    d->addWidget(sag ? sag : new QWidget(satir), 1, Qt::AlignTop);
    return satir;
}

// A grey box 38 high with one bold line, cut with an ellipsis.
QLabel *saltOkunurKutu(QWidget *ust) {
    auto *l = dpxDuzEtiket(QString(), ust);
    l->setFixedHeight(38);
    l->setFont(dpxYazi(13, QFont::Bold));
    l->setMinimumWidth(40);
    l->setStyleSheet(
        QStringLiteral("background:%1;border:1px solid %2;border-radius:8px;padding:0 10px;color:%3;")
            .arg(Tema::stilRengi(gri50), Tema::stilRengi(gri200), Tema::stilRengi(gri700)));
    return l;
}

void kutuYaz(QLabel *l, const QString &metin) {
    l->setToolTip(metin);
    l->setText(l->fontMetrics().elidedText(metin, Qt::ElideRight, std::max(40, l->width() - 22)));
}

QString oranEtiketi(double oran) {
    const bool tam = std::abs(oran - std::round(oran)) < 1e-9;
    return u'%' + crSayi(oran, tam ? 0 : 2);
}

const QString kBekliyor =
    QStringLiteral("Önceki kaydın sonucu belirsiz: önce onu sonuçlandırın (kaydedilmiş ya da "
                   "aynı işlemle yeniden gönder).");

using MasrafKaydi = FormKaydi<MasrafYazici::Sonuc, FinHata>;

// The writer's send, and the open write again, as the editor's save: the writer answers how it
// ended, its refusal included.
QCoro::Task<std::optional<MasrafYazici::Sonuc>> gonderimle(MasrafYazici *yazici, Json govde,
                                                           std::optional<MasrafBelgesi> belge) {
    const MasrafYazici::Sonuc s = co_await yazici->gonder(std::move(govde), std::move(belge));
    co_return s;
}

QCoro::Task<std::optional<MasrafYazici::Sonuc>> yenidenGonderimle(MasrafYazici *yazici) {
    const MasrafYazici::Sonuc s = co_await yazici->yenidenGonder();
    co_return s;
}

// The save on the form's own state (the one that holds it while the band shows): none when it
// was not sent (a save runs).
QCoro::Task<std::optional<MasrafYazici::Sonuc>> formdaKaydet(DpxFormDurumu *durum, MasrafKaydi::Yazma yazma) {
    QCoro::Task<MasrafKaydi::Sonuc> kayit = MasrafKaydi::kaydet(*durum, std::move(yazma));
    const MasrafKaydi::Sonuc r = co_await std::move(kayit);
    co_return r.sonuc;
}

} // namespace

struct MasrafFormuGovdesi::Izleme {
    MasrafSecenekSaglayici::Izleme secenek;
    std::optional<MasrafKurSaglayici::Izleme> kur{};
};

MasrafFormuGovdesi::MasrafFormuGovdesi(Kapsayici &oturum, std::optional<MasrafSatiri> masraf, bool tekrar,
                                       QWidget *ust)
    : QWidget(ust), oturum_(oturum), m_(std::move(masraf)),
      yazici_(new MasrafYazici(oturum, MasrafYazici::Tur::kayit, m_ ? m_->id : 0, this)),
      izleme_(std::make_unique<Izleme>(Izleme{masrafSecenekProvider(oturum).izle(0)})), tarih_(finBugun()),
      odemeTarihi_(finBugun()) {
    setObjectName(QStringLiteral("masrafFormu"));
    if (!m_) {
        tekrar_ = tekrar;
        tekrarYazici_ = new MasrafYazici(oturum, MasrafYazici::Tur::tekrarKaydet, 0, this);
    }
    onayla = [this](QString baslik, QString dugme, DpxOnayAyari ayar) {
        return dpxOnay(this, std::move(baslik), std::move(dugme), std::move(ayar));
    };
    if (m_) {
        const MasrafSatiri &m = *m_;
        tarih_ = finGunOku(m.masrafTarihi).value_or(finBugun());
        vade_ = finGunOku(m.vadeTarihi);
        kalem_ = m.kalemId;
        pb_ = m.dovizli() ? m.paraBirimi : QStringLiteral("TRY");
        tutar_ = finTutarGirdisi(m.dovizli() ? *m.dovizTutar : m.tutar);
        if (m.dovizli() && m.kurElle && m.dovizKuru)
            kur_ = masrafKurMetni(*m.dovizKuru);
        kdvOrani_ = m.kdvOrani;
        kdvTutari_ = finTutarGirdisi(m.kdvTutari);
        kdvElle_ = m.kdvTutari > 0 &&
                   std::abs(masrafYuvarla(m.kdvTutari) - masrafKdvHesapla(m.tutar, m.kdvOrani)) > 0.001;
        aciklama_ = m.aciklama;
        belgeNo_ = m.belgeNo;
        cariId_ = m.cariId;
        cariAdi_ = m.cariAdi;
        odendi_ = m.odendi();
        odemeTarihi_ = finGunOku(m.odemeTarihi).value_or(finBugun());
        if (m.hesapId >= 1)
            hesap_ = m.hesapId;
        yontem_ = m.odemeYontemi;
        mevcutBelge_ = m.belgeVar;
    }
    kur();
    connect(&izleme_->secenek.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    connect(yazici_, &MasrafYazici::degisti, this, [this] { bandiCiz(); });
    if (tekrarYazici_)
        connect(tekrarYazici_, &MasrafYazici::degisti, this, [this] { bandiCiz(); });
    kurIzle();
    bandiCiz();
    yenile();
    ilkImza_ = girdiImzasi();
}

MasrafFormuGovdesi::~MasrafFormuGovdesi() = default;

QString MasrafFormuGovdesi::girdiImzasi() const {
    const auto gun = [](const std::optional<QDate> &g) {
        return g ? g->toString(Qt::ISODate) : QString();
    };
    return QStringList{gun(tarih_),
                       gun(vade_),
                       QString::number(kalem_),
                       pb_,
                       tutar_,
                       kur_,
                       QString::number(kdvOrani_),
                       kdvElle_ ? kdvTutari_ : QString(),
                       aciklama_,
                       belgeNo_,
                       QString::number(cariId_),
                       QString::number(odendi_),
                       odendi_ ? gun(odemeTarihi_) : QString(),
                       hesap_ ? QString::number(*hesap_) : QString(),
                       yontem_,
                       QString::number(tekrar_),
                       tekrar_ ? periyot_ : QString(),
                       tekrar_ ? gun(bitis_) : QString(),
                       yeniBelge_ ? yeniBelge_->ad : QString()}
        .join(QChar(0x1f));
}

bool MasrafFormuGovdesi::kirli() const {
    return girdiImzasi() != ilkImza_;
}

std::optional<MasrafFormSecenekleri> MasrafFormuGovdesi::secenekler() const {
    return izleme_->secenek.durum().deger;
}

QString MasrafFormuGovdesi::baslik() const {
    return m_ ? QStringLiteral("Masrafı Düzenle") : QStringLiteral("Yeni Masraf");
}

QString MasrafFormuGovdesi::altBaslik() const {
    return m_ ? crTarih(m_->masrafTarihi) + QStringLiteral(" · ") + crPara(m_->tutar)
              : QStringLiteral("Tutar KDV dahil girilir.");
}

void MasrafFormuGovdesi::kur() {
    kok_ = dpxDikeyDuzen(this, 12);
    auto alan = [this](const char *anahtar, const QString &etiket, bool zorunlu, QWidget *girdi,
                       const QString &yardim = {}) {
        auto *a = new DpxAlan(etiket, zorunlu, girdi, yardim, this);
        alanlar_.insert(QLatin1String(anahtar), a);
        return a;
    };
    secenekNotu_ = new FinNot(QString(), FinNotTuru::tehlike, {}, {}, this);
    secenekNotu_->setObjectName(QStringLiteral("secenekHatasi"));
    secenekNotu_->hide();
    kok_->addWidget(secenekNotu_);

    auto *tarih = new FinTarihKutusu({.tarih = tarih_,
                                      .sec = [this](const QDate &g) { tarihSec(g); },
                                      .yerTutucu = QStringLiteral("Seçilmedi"),
                                      .baslik = QStringLiteral("Tarih seçin")});
    tarih->setObjectName(QStringLiteral("tarih"));
    kalemSecici_ = new DpxSecici<qint64>(kalem_, {}, [this](const qint64 &id) { kalemSec(id); });
    kalemSecici_->setObjectName(QStringLiteral("kalem"));
    kok_->addWidget(ikili(alan("masraf_tarihi", QStringLiteral("Masraf Tarihi"), true, tarih),
                          alan("kalem_id", QStringLiteral("Kalem"), false, kalemSecici_), this));

    auto *aciklama = new DpxGirdi({.metin = aciklama_,
                                   .ipucu = QStringLiteral("Örn: Eylül elektrik faturası"),
                                   .degisti = [this](const QString &t) {
                                       aciklama_ = t;
                                   }});
    aciklama->alan()->setMaxLength(300);
    aciklama->setObjectName(QStringLiteral("aciklama"));
    kok_->addWidget(alan("aciklama", QStringLiteral("Açıklama"), false, aciklama));

    cari_ = new CsCariSecici(
        csCariArama(oturum_), cariId_, cariAdi_, [this](qint64 id, const QString &ad) { cariSec(id, ad); },
        false, QStringLiteral("Cari adı, kodu ya da vergi no ile ara…"));
    kok_->addWidget(alan("cari_id", QStringLiteral("Tedarikçi (cari)"), false, cari_,
                         QStringLiteral("İsteğe bağlı: masrafı bir tedarikçi carisiyle ilişkilendirir.")));

    pbSecici_ = new DpxSecici<QString>(pb_, {}, [this](const QString &k) { paraBirimiSec(k); });
    pbSecici_->setObjectName(QStringLiteral("paraBirimi"));
    tutarAlani_ = new FinTutarAlani(tutar_, false, [this](const QString &t) { tutarYaz(t); });
    tutarAlani_->setObjectName(QStringLiteral("tutar"));
    tutarKutusu_ = alan("tutar", QString(), true, tutarAlani_);
    tutarAlani_->satirKoy(tutarKutusu_);
    kok_->addWidget(
        ikili(alan("para_birimi", QStringLiteral("Para Birimi"), false, pbSecici_), tutarKutusu_, this));

    kurAlani_ = new DpxGirdi({.metin = kur_, .degisti = [this](const QString &t) {
                                  kurYaz(t);
                              }});
    kurAlani_->alan()->setMaxLength(12);
    kurAlani_->setObjectName(QStringLiteral("kur"));
    tlKutusu_ = saltOkunurKutu(this);
    tlKutusu_->setObjectName(QStringLiteral("tlKarsilik"));
    DpxAlan *kurKutusu = alan("doviz_kuru", QString(), false, kurAlani_);
    dpxSayiSatiriKoy(kurKutusu, kurAlani_, masrafKurKurali());
    kurSatiri_ = ikili(kurKutusu,
                       new DpxAlan(QStringLiteral("TL Karşılığı"), false, tlKutusu_,
                                   QStringLiteral("Kesin tutar kayıtta sunucuda hesaplanır."), this),
                       this);
    kok_->addWidget(kurSatiri_);

    kdvSecici_ = new DpxSecici<double>(kdvOrani_, {}, [this](const double &o) { kdvOraniSec(o); });
    kdvSecici_->setObjectName(QStringLiteral("kdvOrani"));
    auto *kdvYer = new QWidget(this);
    auto *kd = dpxDikeyDuzen(kdvYer);
    // The typed VAT and the line of what it saves as, shown and hidden together.
    kdvGirdi_ = new QWidget(kdvYer);
    auto *kg = dpxDikeyDuzen(kdvGirdi_);
    kdvAlani_ = new FinTutarAlani(
        kdvTutari_, false, [this](const QString &t) { kdvTutariYaz(t); }, kdvGirdi_);
    kdvAlani_->setObjectName(QStringLiteral("kdvTutari"));
    kg->addWidget(kdvAlani_);
    kg->addWidget(new DpxSayiSatiri(kdvAlani_->alan(), finTutarKurali(), kdvGirdi_));
    kdvKutusu_ = saltOkunurKutu(kdvYer);
    kdvKutusu_->setObjectName(QStringLiteral("kdvKutusu"));
    kd->addWidget(kdvGirdi_);
    kd->addWidget(kdvKutusu_);
    kok_->addWidget(ikili(alan("kdv_orani", QStringLiteral("KDV Oranı"), false, kdvSecici_),
                          alan("kdv_tutari", QStringLiteral("KDV Tutarı"), false, kdvYer), this));

    auto *vade = new FinTarihKutusu({.tarih = vade_,
                                     .sec = [this](const QDate &g) { vadeSec(g); },
                                     .temizle = [this] { vadeSec(std::nullopt); },
                                     .yerTutucu = QStringLiteral("Vade yok"),
                                     .baslik = QStringLiteral("Tarih seçin")});
    vade->setObjectName(QStringLiteral("vade"));
    auto *belgeNo = new DpxGirdi(
        {.metin = belgeNo_, .ipucu = QStringLiteral("Fatura / fiş no"), .degisti = [this](const QString &t) {
             belgeNo_ = t;
         }});
    belgeNo->alan()->setMaxLength(60);
    belgeNo->setObjectName(QStringLiteral("belgeNo"));
    kok_->addWidget(ikili(alan("vade_tarihi", QStringLiteral("Vade Tarihi"), false, vade),
                          alan("belge_no", QStringLiteral("Belge No"), false, belgeNo), this));

    if (m_ && m_->tekrarId > 0)
        kok_->addWidget(new FinNot(
            QStringLiteral(
                "Bu masraf tekrarlı bir şablondan oluştu. Buradaki değişiklik yalnız bu kaydı etkiler; "
                "sonraki dönemler için şablonu \"Tekrarlı\" listesinden düzenleyin."),
            FinNotTuru::bilgi, {}, Ikon{0xf01e}, this));

    odemeKutusu_ = new QWidget(this);
    odemeKutusu_->setObjectName(QStringLiteral("odemeBolumu"));
    odemeKutusu_->setAttribute(Qt::WA_StyledBackground);
    dpxDikeyDuzen(odemeKutusu_, 10, {12, 10, 12, 12});
    kok_->addWidget(odemeKutusu_);
    if (!m_) {
        tekrarKutusu_ = new QWidget(this);
        tekrarKutusu_->setObjectName(QStringLiteral("tekrarBolumu"));
        tekrarKutusu_->setAttribute(Qt::WA_StyledBackground);
        dpxDikeyDuzen(tekrarKutusu_, 10, {12, 10, 12, 12});
        kok_->addWidget(tekrarKutusu_);
    }

    auto *belge = new QWidget(this);
    auto *bld = dpxDikeyDuzen(belge, 8);
    if (m_) {
        mevcutSatir_ = new QWidget(belge);
        mevcutSatir_->setObjectName(QStringLiteral("mevcutBelge"));
        mevcutSatir_->setAttribute(Qt::WA_StyledBackground);
        mevcutSatir_->setFixedHeight(40);
        mevcutSatir_->setStyleSheet(
            QStringLiteral("#mevcutBelge{background:%1;border:1px solid %2;border-radius:8px;}")
                .arg(Tema::stilRengi(gri50), Tema::stilRengi(gri200)));
        auto *md = dpxYatayDuzen(mevcutSatir_, 6, {10, 0, 6, 0});
        QLabel *atac = dpxPikselEtiketi(ikon(0xf0c6), 12, QFont::Normal, gri500, mevcutSatir_);
        atac->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
        md->addWidget(atac);
        QLabel *ad = dpxPikselEtiketi(m_->belgeAdi.isEmpty() ? QStringLiteral("Kayıtlı belge") : m_->belgeAdi,
                                      13, QFont::DemiBold, gri900, mevcutSatir_);
        ad->setMinimumWidth(40);
        md->addWidget(ad, 1);
        const MasrafSatiri m = *m_;
        Kapsayici *k = &oturum_;
        auto *ac = new DpxDugme({.simge = Ikon{0xf06e},
                                 .eylem = [this, k, m] { masrafBelgeAc(this, *k, m); },
                                 .ipucu = QStringLiteral("Aç"),
                                 .ic = {7, 4, 7, 4}},
                                mevcutSatir_);
        auto *indir = new DpxDugme({.simge = Ikon{0xf019},
                                    .eylem = [this, k, m] { masrafBelgeAc(this, *k, m, true); },
                                    .ipucu = QStringLiteral("İndir"),
                                    .ic = {7, 4, 7, 4}},
                                   mevcutSatir_);
        auto *kaldir = new DpxDugme({.simge = Ikon{0xf1f8},
                                     .eylem = [this] { mevcutBelgeyiKaldir(); },
                                     .ipucu = QStringLiteral("Belgeyi kaldır"),
                                     .ic = {7, 4, 7, 4},
                                     .tehlike = true},
                                    mevcutSatir_);
        kaldir->setObjectName(QStringLiteral("belgeyiKaldir"));
        md->addWidget(ac);
        md->addWidget(indir);
        md->addWidget(kaldir);
        bld->addWidget(mevcutSatir_);
    }
    belgeAlani_ = new MasrafBelgeAlani({.ekle = [this](QStringList l) { belgeEkle(l); },
                                        .sec = [this] { belgeSec(); },
                                        .cikar =
                                            [this] {
                                                belgeCikar();
                                            }},
                                       belge);
    belgeAlani_->setObjectName(QStringLiteral("belgeAlani"));
    bld->addWidget(belgeAlani_);
    kok_->addWidget(alan("belge", QStringLiteral("Belge"), false, belge));

    bant_ = finBelirsizBant([this] { kaydedildi(); }, [this] { yeniden(); }, this);
    kok_->addWidget(bant_);
    // The drawer is no editor host: the form holds itself while the band shows (the editor's
    // rule), so a changed body cannot arise from it; Kaydet keeps its guard all the same.
    durum_ = DpxFormDurumu::govdeIcin(this);
    // Its busy state is the save's.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this] { bandiCiz(); });
    hataNotu_ = finGenelHataNotu(this);
    kok_->addWidget(hataNotu_);
    kok_->addStretch(1);
    if (!m_)
        finSonra(this, [this] { tutarAlani_->alan()->setFocus(); });
}

// ---- What the user does ----

void MasrafFormuGovdesi::tutarYaz(const QString &metin) {
    tutar_ = metin;
    hatalar_.remove(QStringLiteral("tutar"));
    hatalar_.remove(QStringLiteral("doviz_tutar"));
    kdvYenile();
    yenile();
}

void MasrafFormuGovdesi::kurYaz(const QString &metin) {
    kur_ = metin;
    hatalar_.remove(QStringLiteral("doviz_kuru"));
    yenile();
}

void MasrafFormuGovdesi::kdvTutariYaz(const QString &metin) {
    kdvTutari_ = metin;
    kdvElle_ = true;
    yenile();
}

void MasrafFormuGovdesi::kdvOraniSec(double oran) {
    kdvOrani_ = oran;
    kdvElle_ = false;
    kdvYenile();
    yenile();
}

void MasrafFormuGovdesi::paraBirimiSec(const QString &kod) {
    pb_ = kod.isEmpty() ? QStringLiteral("TRY") : kod;
    for (const char *k : {"tutar", "doviz_tutar", "doviz_kuru"})
        hatalar_.remove(QLatin1String(k));
    if (dovizli())
        kdvElle_ = false;
    kdvYenile();
    kurIzle();
    yenile();
}

void MasrafFormuGovdesi::tarihSec(const QDate &gun) {
    tarih_ = gun;
    kurIzle();
    yenile();
}

void MasrafFormuGovdesi::odendiAyarla(bool odendi) {
    odendi_ = odendi;
    hatalar_.remove(QStringLiteral("hesap_id"));
    yenile();
}

void MasrafFormuGovdesi::hesapSec(qint64 id) {
    hesap_ = id;
    hatalar_.remove(QStringLiteral("hesap_id"));
    yenile();
}

void MasrafFormuGovdesi::cariSec(qint64 id, const QString &ad) {
    cariId_ = id;
    cariAdi_ = id > 0 ? ad : QString();
    // The picker is rebuilt by its own call: not inside the suggestion's own signal.
    QPointer<CsCariSecici> c = cari_;
    finSonra(this, [c, id, ad] {
        if (c)
            c->ayarla(id, ad, false);
    });
}

void MasrafFormuGovdesi::aciklamaYaz(const QString &metin) {
    aciklama_ = metin;
}

void MasrafFormuGovdesi::belgeNoYaz(const QString &metin) {
    belgeNo_ = metin;
}

void MasrafFormuGovdesi::vadeSec(std::optional<QDate> gun) {
    vade_ = gun;
    if (auto *v = findChild<FinTarihKutusu *>(QStringLiteral("vade")))
        v->tarihAyarla(gun);
}

void MasrafFormuGovdesi::tekrarAyarla(bool acik) {
    tekrar_ = acik && !m_;
    bandiCiz();
    yenile();
}

void MasrafFormuGovdesi::periyotSec(const QString &kod) {
    periyot_ = kod.isEmpty() ? QStringLiteral("aylik") : kod;
}

void MasrafFormuGovdesi::bitisSec(std::optional<QDate> gun) {
    bitis_ = gun;
    if (auto *b = findChild<FinTarihKutusu *>(QStringLiteral("bitis")))
        b->tarihAyarla(gun);
}

MasrafYazici &MasrafFormuGovdesi::aktifYazici() const {
    return tekrar_ && tekrarYazici_ ? *tekrarYazici_ : *yazici_;
}

void MasrafFormuGovdesi::kdvYenile() {
    if (kdvElle_)
        return;
    kdvTutari_ = finTutarGirdisi(masrafKdvHesapla(finTutarCoz(tutar_).value_or(0), kdvOrani_));
}

void MasrafFormuGovdesi::kurIzle() {
    const QString anahtar = dovizli() ? pb_ + u'|' + crGun(tarih_) : QString();
    if (anahtar == kurAnahtari_)
        return;
    kurAnahtari_ = anahtar;
    izleme_->kur.reset();
    if (anahtar.isEmpty())
        return;
    izleme_->kur.emplace(masrafKurProvider(oturum_).izle({pb_, crGun(tarih_)}));
    connect(&izleme_->kur->sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
}

// ---- Derived values ----

std::optional<double> MasrafFormuGovdesi::gecerliKur() const {
    if (!dovizli())
        return 1.0;
    if (const std::optional<double> el = masrafKurCoz(kur_))
        return el;
    if (izleme_->kur && izleme_->kur->durum().deger)
        return izleme_->kur->durum().deger->kur;
    return std::nullopt;
}

std::optional<double> MasrafFormuGovdesi::tlKarsilik(std::optional<double> tutar) const {
    const std::optional<double> kur = gecerliKur();
    if (!tutar || !kur)
        return std::nullopt;
    return masrafYuvarla(*tutar * *kur);
}

qint64 MasrafFormuGovdesi::seciliHesap() const {
    if (hesap_)
        return *hesap_;
    const std::optional<MasrafFormSecenekleri> s = secenekler();
    return s ? s->varsayilanHesap() : 0;
}

QString MasrafFormuGovdesi::kurIpucu() const {
    if (izleme_->kur && izleme_->kur->durum().deger)
        return QStringLiteral("TCMB: ") + masrafKurMetni(izleme_->kur->durum().deger->kur);
    return QStringLiteral("Örn. 50,0260");
}

QString MasrafFormuGovdesi::kurYardimi() const {
    if (!kur_.trimmed().isEmpty())
        return QStringLiteral("Elle kur. Boşaltırsanız TCMB kuru kullanılır.");
    if (izleme_->kur && izleme_->kur->durum().deger)
        return QStringLiteral("TCMB ") + crTarih(izleme_->kur->durum().deger->bultenTarihi) +
               QStringLiteral(" bülteni (masraf tarihinden önceki).");
    if (izleme_->kur && izleme_->kur->durum().hata && !izleme_->kur->durum().yukleniyor)
        return QStringLiteral("Bu tarih için TCMB kuru yok; kuru elle girin.");
    return QStringLiteral("TCMB kuru okunuyor…");
}

QString MasrafFormuGovdesi::tlKarsilikMetni() const {
    const std::optional<double> tl = tlKarsilik(finTutarCoz(tutar_));
    return tl ? QStringLiteral("≈ ") + crPara(*tl) : QStringLiteral("—");
}

QList<DpxSecenek<qint64>> MasrafFormuGovdesi::kalemOgeleri() const {
    const std::optional<MasrafFormSecenekleri> s = secenekler();
    const QList<MasrafKalemi> kalemler = s ? s->kalemler : QList<MasrafKalemi>{};
    QList<DpxSecenek<qint64>> l{
        {0, kalemler.isEmpty() ? QStringLiteral("Kalem yok") : QStringLiteral("Kalem seçin")}};
    bool var = false;
    for (const MasrafKalemi &k : kalemler) {
        l.append({k.id, k.ad});
        var = var || k.id == kalem_;
    }
    if (kalem_ > 0 && !var)
        l.append(
            {kalem_, m_ && !m_->kalemAdi.isEmpty() ? m_->kalemAdi : QStringLiteral("Kalem #%1").arg(kalem_)});
    return l;
}

bool MasrafFormuGovdesi::kaydediliyor() const {
    return (durum_ && durum_->mesgul()) || yazici_->mesgul() || (tekrarYazici_ && tekrarYazici_->mesgul());
}

QString MasrafFormuGovdesi::genelHata() const {
    return hataNotu_->isHidden() ? QString() : hataNotu_->metin();
}

// ---- Drawing ----

void MasrafFormuGovdesi::yenile() {
    const auto &sd = izleme_->secenek.durum();
    const std::optional<MasrafFormSecenekleri> &s = sd.deger;
    if (!s && sd.hata && !sd.yukleniyor) {
        secenekNotu_->ayarla(QStringLiteral("Form seçenekleri yüklenemedi: ") + finHataMetni(sd.hata),
                             FinNotTuru::tehlike);
        secenekNotu_->show();
    } else {
        secenekNotu_->hide();
    }
    kalemSecici_->setOgeler(kalemOgeleri());
    kalemSecici_->setDeger(kalem_);

    QList<DpxSecenek<QString>> pbler;
    bool pbVar = false;
    for (const auto &[kod, etiket] : s ? s->paraBirimleri : MasrafFormSecenekleri::yerlesikParaBirimleri()) {
        pbler.append({kod, etiket});
        pbVar = pbVar || kod == pb_;
    }
    if (!pbVar)
        pbler.append({pb_, pb_});
    pbSecici_->setOgeler(pbler);
    pbSecici_->setDeger(pb_);
    // The amount is in the chosen currency: its sign stands after it, not the lira's.
    if (auto *simge = tutarAlani_->alan()->findChild<QLabel *>())
        simge->setText(paraSimgesi(pb_));
    tutarAlani_->birimAyarla(paraSimgesi(pb_));
    tutarKutusu_->etiket()->setMetin(dovizli()
                                         ? QStringLiteral("Tutar (") + pb_ + QStringLiteral(", KDV dahil)")
                                         : QStringLiteral("Tutar (KDV dahil)"));

    kurSatiri_->setVisible(dovizli());
    if (dovizli()) {
        alanlar_.value(QStringLiteral("doviz_kuru"))
            ->etiket()
            ->setMetin(QStringLiteral("Kur (1 ") + pb_ + QStringLiteral(" = ? ₺)"));
        kurAlani_->setIpucu(kurIpucu());
        alanlar_.value(QStringLiteral("doviz_kuru"))->setIpucu(kurYardimi());
        kutuYaz(tlKutusu_, tlKarsilikMetni());
    }

    QList<double> oranlar;
    for (const double o : s && !s->kdvOranlari.isEmpty() ? s->kdvOranlari : QList<double>{0, 1, 10, 20})
        if (!oranlar.contains(o))
            oranlar.append(o);
    if (!oranlar.contains(kdvOrani_))
        oranlar.append(kdvOrani_);
    QList<DpxSecenek<double>> kdvler;
    for (const double o : oranlar)
        kdvler.append({o, oranEtiketi(o)});
    kdvSecici_->setOgeler(kdvler);
    kdvSecici_->setDeger(kdvOrani_);
    DpxAlan *kdvAlan = alanlar_.value(QStringLiteral("kdv_tutari"));
    kdvGirdi_->setVisible(!dovizli());
    kdvKutusu_->setVisible(dovizli());
    if (dovizli()) {
        const std::optional<double> tl = tlKarsilik(finTutarCoz(tutar_));
        kutuYaz(kdvKutusu_,
                tl ? QStringLiteral("≈ ") + crPara(masrafKdvHesapla(*tl, kdvOrani_)) : QStringLiteral("—"));
        kdvAlan->setIpucu(QStringLiteral("Dövizde KDV, TL karşılığından orana göre hesaplanır."));
    } else {
        if (kdvAlani_->metin() != kdvTutari_)
            kdvAlani_->setMetin(kdvTutari_);
        kdvAlan->setIpucu(kdvElle_ ? QStringLiteral("Elle girildi.")
                                   : QStringLiteral("Tutardan hesaplanır; değiştirebilirsiniz."));
    }
    odemeyiCiz();
    tekrariCiz();
    belgeyiCiz();
    for (auto it = alanlar_.cbegin(); it != alanlar_.cend(); ++it) {
        std::optional<QString> h;
        if (hatalar_.contains(it.key()))
            h = hatalar_.value(it.key());
        else if (it.key() == u"tutar" && hatalar_.contains(QStringLiteral("doviz_tutar")))
            h = hatalar_.value(QStringLiteral("doviz_tutar"));
        it.value()->hataAyarla(h);
    }
}

void MasrafFormuGovdesi::odemeyiCiz() {
    const std::optional<MasrafFormSecenekleri> s = secenekler();
    const qint64 secili = seciliHesap();
    QString imza = odendi_ ? QStringLiteral("odendi") : QStringLiteral("odenecek");
    if (odendi_ && s && !s->hesapYetkisi)
        imza += QStringLiteral(":yetki");
    else if (odendi_ && s && s->hesaplar.isEmpty())
        imza += QStringLiteral(":yok");
    else if (odendi_)
        imza +=
            QStringLiteral(":%1:%2:%3").arg(secili).arg(s ? s->hesaplar.size() : -1).arg(crGun(odemeTarihi_));
    odemeKutusu_->setStyleSheet(
        QStringLiteral("#odemeBolumu{background:%1;border:1px solid %2;border-radius:10px;}")
            .arg(Tema::stilRengi(odendi_ ? yesil50 : gri50), Tema::stilRengi(odendi_ ? yesil200 : gri200)));
    if (imza != odemeImzasi_) {
        odemeImzasi_ = imza;
        auto *l = odemeKutusu_->layout();
        finBosalt(odemeKutusu_);
        alanlar_.remove(QStringLiteral("hesap_id"));
        auto *ust = new QWidget(odemeKutusu_);
        auto *ud = dpxYatayDuzen(ust, 8);
        QLabel *simge = dpxPikselEtiketi(ikon(odendi_ ? 0xf058 : 0xf017), 14, QFont::Normal,
                                         odendi_ ? yesil600 : amber500, ust);
        simge->setFont(ikonYaziTipi(IkonStili::Dolu, 13));
        ud->addWidget(simge);
        ud->addWidget(dpxPikselEtiketi(odendi_ ? QStringLiteral("Ödendi") : QStringLiteral("Ödenecek"), 13,
                                       QFont::Bold, gri900, ust));
        ud->addStretch(1);
        ud->addWidget(dpxPikselEtiketi(QStringLiteral("Ödendi"), 11, QFont::Normal, gri500, ust));
        auto *anahtar =
            new DpxAnahtar(odendi_, [this](bool a) { finSonra(this, [this, a] { odendiAyarla(a); }); });
        anahtar->setObjectName(QStringLiteral("odendi"));
        ud->addWidget(anahtar);
        l->addWidget(ust);
        if (!odendi_) {
            l->addWidget(dpxPikselEtiketi(
                QStringLiteral("Kasa/banka bakiyesi ödeme yapıldığında (\"Ödendi\") değişir."), 12,
                QFont::Normal, gri500, odemeKutusu_));
        } else if (imza.endsWith(u":yetki")) {
            l->addWidget(new FinNot(QStringLiteral("Kasa/banka hesabına işlem yetkiniz yok; ödendi olarak "
                                                   "işaretlemek için \"Nakit ekleme\" izni gerekir."),
                                    FinNotTuru::uyari, {}, {}, odemeKutusu_));
        } else if (imza.endsWith(u":yok")) {
            l->addWidget(new FinNot(
                QStringLiteral("Aktif kasa/banka hesabı yok. Önce Kasa & Banka ekranında bir hesap açın."),
                FinNotTuru::uyari, {}, {}, odemeKutusu_));
        } else {
            auto *tarih = new FinTarihKutusu({.tarih = odemeTarihi_,
                                              .sec =
                                                  [this](const QDate &g) {
                                                      odemeTarihi_ = g;
                                                      finSonra(this, [this] { yenile(); });
                                                  },
                                              .yerTutucu = QStringLiteral("Seçilmedi"),
                                              .baslik = QStringLiteral("Tarih seçin")});
            tarih->setObjectName(QStringLiteral("odemeTarihi"));
            QList<DpxSecenek<QString>> yontemler{{QString(), QStringLiteral("Seçilmedi")}};
            for (const auto &[kod, etiket] :
                 s ? s->odemeYontemleri : MasrafFormSecenekleri::yerlesikOdemeYontemleri())
                yontemler.append({kod, etiket});
            auto *yontem =
                new DpxSecici<QString>(yontem_, yontemler, [this](const QString &y) { yontemSec(y); });
            yontem->setObjectName(QStringLiteral("yontem"));
            l->addWidget(ikili(new DpxAlan(QStringLiteral("Ödeme Tarihi"), false, tarih),
                               new DpxAlan(QStringLiteral("Ödeme Yöntemi"), false, yontem), odemeKutusu_));
            QList<DpxSecenek<qint64>> ogeler;
            if (secili < 1)
                ogeler.append({0, QStringLiteral("Hesap seçin")});
            if (s)
                for (const FinHesapSecenegi &h : s->hesaplar)
                    ogeler.append(
                        {h.id, h.ad + QStringLiteral(" · ") + finHesapTipEtiketi(h.tip) +
                                   (h.bakiye ? QStringLiteral(" — ") + crPara(*h.bakiye) : QString())});
            auto *hesap = new DpxSecici<qint64>(
                secili, ogeler, [this](const qint64 &id) { finSonra(this, [this, id] { hesapSec(id); }); });
            hesap->setObjectName(QStringLiteral("hesap"));
            auto *a =
                new DpxAlan(QStringLiteral("Ödeme Hesabı"), true, hesap,
                            QStringLiteral("Seçilen kasa/banka hesabından çıkış yazılır."), odemeKutusu_);
            alanlar_.insert(QStringLiteral("hesap_id"), a);
            l->addWidget(a);
        }
    }
}

void MasrafFormuGovdesi::belgeyiCiz() {
    if (mevcutSatir_)
        mevcutSatir_->setVisible(mevcutBelge_ && !yeniBelge_);
    belgeAlani_->goster(yeniBelge_, mevcutBelge_);
}

void MasrafFormuGovdesi::belgeEkle(const QStringList &yollar) {
    if (yollar.isEmpty())
        return;
    std::variant<MasrafBelgesi, QString> b = masrafBelgeOku(yollar.front());
    if (const QString *neden = std::get_if<QString>(&b)) {
        if (isVisible())
            dpxBildirim(this, QStringLiteral("Belge eklenmedi"), {.alt = *neden, .hata = true});
        return;
    }
    yeniBelge_ = std::get<MasrafBelgesi>(std::move(b));
    hatalar_.remove(QStringLiteral("belge"));
    yenile();
}

void MasrafFormuGovdesi::belgeSec() {
    const QString yol =
        QFileDialog::getOpenFileName(this, QStringLiteral("Belge seçin"), dpxDosyaKlasoru(),
                                     QStringLiteral("Belge (JPG, PNG, WEBP, PDF) (*.jpg *.jpeg "
                                                    "*.png *.webp *.pdf)"));
    if (yol.isEmpty())
        return;
    dpxDosyaKlasorunuHatirla(yol);
    belgeEkle({yol});
}

void MasrafFormuGovdesi::belgeCikar() {
    yeniBelge_.reset();
    yenile();
}

QCoro::Task<> MasrafFormuGovdesi::mevcutBelgeyiKaldir() {
    if (!m_ || kaydediliyor())
        co_return;
    QPointer<MasrafFormuGovdesi> ben(this);
    const bool kaldirildi = co_await masrafBelgeSil(this, oturum_, *m_);
    if (ben && kaldirildi && ben->isVisible()) {
        mevcutBelge_ = false;
        yenile();
    }
}

void MasrafFormuGovdesi::tekrariCiz() {
    if (!tekrarKutusu_)
        return;
    const QString imza = tekrar_ ? QStringLiteral("acik") : QStringLiteral("kapali");
    tekrarKutusu_->setStyleSheet(
        QStringLiteral("#tekrarBolumu{background:%1;border:1px solid %2;border-radius:10px;}")
            .arg(Tema::stilRengi(tekrar_ ? mavi50 : gri50), Tema::stilRengi(tekrar_ ? mavi200 : gri200)));
    if (imza == tekrarImzasi_)
        return;
    tekrarImzasi_ = imza;
    auto *l = tekrarKutusu_->layout();
    finBosalt(tekrarKutusu_);
    alanlar_.remove(QStringLiteral("periyot"));
    alanlar_.remove(QStringLiteral("bitis"));
    auto *ust = new QWidget(tekrarKutusu_);
    auto *ud = dpxYatayDuzen(ust, 8);
    QLabel *simge = dpxPikselEtiketi(ikon(0xf01e), 14, QFont::Normal, tekrar_ ? mavi600 : gri400, ust);
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 13));
    ud->addWidget(simge, 0, Qt::AlignTop);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(1);
    yazilar->addWidget(
        dpxPikselEtiketi(QStringLiteral("Düzenli tekrarlansın"), 13, QFont::Bold, gri900, ust));
    QLabel *satir = dpxPikselEtiketi(
        QStringLiteral("Kira, abonelik, yapay zekâ üyeliği gibi giderler her dönem otomatik eklenir"), 11,
        QFont::Normal, gri500, ust);
    satir->setWordWrap(true);
    yazilar->addWidget(satir);
    ud->addLayout(yazilar, 1);
    auto *anahtar =
        new DpxAnahtar(tekrar_, [this](bool a) { finSonra(this, [this, a] { tekrarAyarla(a); }); });
    anahtar->setObjectName(QStringLiteral("tekrar"));
    ud->addWidget(anahtar, 0, Qt::AlignTop);
    l->addWidget(ust);
    if (!tekrar_)
        return;
    const std::optional<MasrafFormSecenekleri> s = secenekler();
    QList<DpxSecenek<QString>> periyotlar;
    for (const auto &[kod, etiket] : s ? s->tekrarPeriyotlari : MasrafFormSecenekleri::yerlesikPeriyotlar())
        periyotlar.append({kod, etiket});
    auto *periyot = new DpxSecici<QString>(periyot_, periyotlar, [this](const QString &k) { periyotSec(k); });
    periyot->setObjectName(QStringLiteral("periyot"));
    auto *bitis = new FinTarihKutusu({.tarih = bitis_,
                                      .sec = [this](const QDate &g) { bitisSec(g); },
                                      .temizle = [this] { bitisSec(std::nullopt); },
                                      .yerTutucu = QStringLiteral("Süresiz"),
                                      .baslik = QStringLiteral("Tarih seçin")});
    bitis->setObjectName(QStringLiteral("bitis"));
    auto *pa = new DpxAlan(QStringLiteral("Sıklık"), false, periyot, {}, tekrarKutusu_);
    auto *ba = new DpxAlan(QStringLiteral("Bitiş Tarihi"), false, bitis, QStringLiteral("Boş = süresiz."),
                           tekrarKutusu_);
    alanlar_.insert(QStringLiteral("periyot"), pa);
    alanlar_.insert(QStringLiteral("bitis"), ba);
    l->addWidget(ikili(pa, ba, tekrarKutusu_));
    QLabel *not_ = dpxPikselEtiketi(
        QStringLiteral("İlk dönem masraf tarihidir; vadesi gelen her dönem normal masraf olarak kaydedilir. "
                       "Dövizde her dönem kendi tarihinin TCMB kuru kullanılır."),
        11, QFont::Normal, gri500, tekrarKutusu_);
    not_->setWordWrap(true);
    l->addWidget(not_);
}

void MasrafFormuGovdesi::hataGoster() {
    yenile();
}

void MasrafFormuGovdesi::bandiCiz() {
    MasrafYazici &y = aktifYazici();
    const QString metin =
        y.bantMetni(QStringLiteral("Daha önce gönderilen bir masraf kaydının sonucu bilinmiyor."));
    const bool mesgul = kaydediliyor();
    finBandiGoster(bant_, metin, mesgul);
    if (cekmece)
        cekmece->mesgulAyarla(mesgul);
    if (vazgecDugmesi)
        vazgecDugmesi->setEnabled(!mesgul);
    if (kaydetDugmesi) {
        const bool tekrarli = tekrar_ && !m_;
        kaydetDugmesi->setEnabled(!mesgul);
        kaydetDugmesi->setEtiket(mesgul     ? QStringLiteral("Kaydediliyor")
                                 : tekrarli ? QStringLiteral("Tekrarlı oluştur")
                                            : QStringLiteral("Kaydet"));
        kaydetDugmesi->setSimge(Ikon{tekrarli ? char32_t(0xf01e) : char32_t(0xf00c)});
    }
}

// ---- The save ----

QMap<QString, QString> MasrafFormuGovdesi::denetle() const {
    QMap<QString, QString> h;
    if (const std::optional<QString> hata = finTutarHatasi(tutar_))
        h.insert(dovizli() ? QStringLiteral("doviz_tutar") : QStringLiteral("tutar"), *hata);
    if (const DpxSayiOkumasi o = dpxSayiCoz(kur_, masrafKurKurali()); dovizli() && !o.tamam() && !o.bos())
        h.insert(QStringLiteral("doviz_kuru"), o.hata);
    if (odendi_ && seciliHesap() < 1)
        h.insert(QStringLiteral("hesap_id"),
                 QStringLiteral("Ödendi işaretlenen masraf için ödeme hesabı zorunludur."));
    if (const DpxSayiOkumasi o = dpxSayiCoz(kdvTutari_, finTutarKurali());
        !dovizli() && kdvElle_ && !o.tamam() && !o.bos())
        h.insert(QStringLiteral("kdv_tutari"), o.hata);
    return h;
}

std::optional<qint64> MasrafFormuGovdesi::odemeHesabiDegeri() const {
    const bool oncedenOdendi = m_ && m_->odendi();
    if (!odendi_)
        return oncedenOdendi ? std::optional<qint64>(0) : std::nullopt;
    const qint64 hesap = seciliHesap();
    if (oncedenOdendi && m_->hesapId == hesap)
        return std::nullopt;
    return hesap;
}

MasrafTaslagi MasrafFormuGovdesi::taslak() const {
    const double tutar = finTutarCoz(tutar_).value_or(0);
    MasrafTaslagi t;
    t.masrafTarihi = tarih_;
    t.vadeTarihi = vade_.value_or(QDate());
    t.kalemId = kalem_;
    t.aciklama = aciklama_.trimmed();
    t.paraBirimi = pb_;
    t.tutar = tutar;
    t.kdvTutari = kdvElle_ ? finTutarCoz(kdvTutari_).value_or(0) : masrafKdvHesapla(tutar, kdvOrani_);
    if (dovizli())
        t.dovizKuru = masrafKurCoz(kur_);
    t.kdvOrani = kdvOrani_;
    t.cariId = cariId_;
    t.belgeNo = belgeNo_.trimmed();
    t.odendi = odendi_;
    t.odemeTarihi = odemeTarihi_;
    t.odemeYontemi = yontem_;
    t.hesapId = odemeHesabiDegeri();
    // The writer puts a new expense's key on, kept while this body is unchanged.
    return t;
}

QCoro::Task<> MasrafFormuGovdesi::kaydet() {
    if (kaydediliyor())
        co_return;
    QPointer<MasrafFormuGovdesi> ben(this);
    const QMap<QString, QString> h = denetle();
    if (!h.isEmpty()) {
        hatalar_ = h;
        yenile();
        co_return;
    }
    // The account's name and the amount's text the confirmations tell.
    QString hesapAdi;
    const qint64 secili = seciliHesap();
    if (const std::optional<MasrafFormSecenekleri> s = secenekler())
        for (const FinHesapSecenegi &x : s->hesaplar)
            if (x.id == secili)
                hesapAdi = x.ad;
    const double miktar = finTutarCoz(tutar_).value_or(0);
    QString tutarMetni = crPara(miktar);
    if (dovizli()) {
        tutarMetni = masrafDovizMetni(pb_, miktar);
        if (const std::optional<double> tl = tlKarsilik(miktar))
            tutarMetni += QStringLiteral(" (≈ ") + crPara(*tl) + u')';
    }
    if (!m_ && tekrar_) {
        co_await tekrarKaydet(std::move(hesapAdi), std::move(tutarMetni));
        co_return;
    }
    const std::optional<qint64> hesap = odemeHesabiDegeri();
    if (hesap) {
        QString baslik;
        QString dugme;
        DpxOnayAyari ayar;
        if (*hesap == 0) {
            baslik = QStringLiteral("Ödeme geri alınsın mı?");
            dugme = QStringLiteral("Geri al ve kaydet");
            ayar.metin = QStringLiteral("Masraf \"Ödenecek\"e döner; kasa/banka çıkışı silinir.");
        } else {
            QStringList maddeler;
            if (m_ && m_->odendi() && m_->hesapId > 0 && m_->hesapId != *hesap)
                maddeler << QStringLiteral("Önceki ödeme hesabındaki (") + m_->hesapAdi +
                                QStringLiteral(") çıkış bu hesaba taşınır.");
            maddeler << QStringLiteral("Ödeme tarihi: ") + crTarih(crGun(odemeTarihi_));
            if (dovizli())
                maddeler << QStringLiteral("TL tutarı masraf tarihinin TCMB kuruyla sunucuda kesinleşir.");
            baslik = QStringLiteral("Ödeme kasadan/bankadan düşülsün mü?");
            dugme = QStringLiteral("Onayla ve kaydet");
            ayar.metin = QStringLiteral("«") + hesapAdi + QStringLiteral("» hesabından ") + tutarMetni +
                         QStringLiteral(" ÇIKIŞ yazılır.");
            ayar.maddeler = maddeler;
        }
        const bool evet = co_await onayla(std::move(baslik), std::move(dugme), std::move(ayar));
        if (!ben || !evet || !ben->isVisible())
            co_return;
    }
    hatalar_.clear();
    hataNotu_->hide();
    yenile();
    MasrafYazici *yazici = yazici_;
    MasrafKaydi::Yazma yazma = [yazici, govde = taslak().govde(), belge = yeniBelge_] {
        return gonderimle(yazici, govde, belge);
    };
    QCoro::Task<std::optional<MasrafYazici::Sonuc>> kayit = formdaKaydet(durum_, std::move(yazma));
    const std::optional<MasrafYazici::Sonuc> s = co_await std::move(kayit);
    if (ben && s)
        bitir(*s);
}

MasrafTekrarTaslagi MasrafFormuGovdesi::tekrarTaslagi() const {
    MasrafTekrarTaslagi t;
    t.ad = aciklama_.trimmed();
    if (t.ad.isEmpty())
        if (const std::optional<MasrafFormSecenekleri> s = secenekler())
            for (const MasrafKalemi &k : s->kalemler)
                if (k.id == kalem_)
                    t.ad = k.ad;
    if (t.ad.isEmpty())
        t.ad = QStringLiteral("Tekrarlı masraf");
    t.kalemId = kalem_;
    t.cariId = cariId_;
    t.paraBirimi = pb_;
    t.tutar = finTutarCoz(tutar_).value_or(0);
    t.kdvOrani = kdvOrani_;
    t.periyot = periyot_;
    t.baslangic = tarih_;
    t.bitis = bitis_.value_or(QDate());
    t.odendi = odendi_;
    if (vade_)
        t.vadeGun = std::max<qint64>(0, tarih_.daysTo(*vade_));
    t.hesapId = odendi_ ? seciliHesap() : 0;
    t.odemeYontemi = yontem_;
    return t;
}

QString MasrafFormuGovdesi::tekrarOnayMetni(const QString &tutarMetni) const {
    QString etiket = periyot_;
    for (const auto &[kod, ad] : MasrafFormSecenekleri::yerlesikPeriyotlar())
        if (kod == periyot_)
            etiket = ad;
    return etiket + u' ' + tutarMetni + QStringLiteral(" — ilk dönem ") + crTarih(crGun(tarih_)) + u'.';
}

QStringList MasrafFormuGovdesi::tekrarMaddeleri(const QString &hesapAdi) const {
    QStringList l;
    if (tarih_ <= finBugun())
        l << QStringLiteral("Başlangıç bugün ya da geçmişte: vadesi gelen dönemler hemen kaydedilir.");
    if (odendi_ && seciliHesap() > 0)
        l << QStringLiteral("Her dönem «") + hesapAdi +
                 QStringLiteral("» hesabından ÇIKIŞ yazılır (ödendi).");
    if (dovizli())
        l << QStringLiteral(
            "Her dönem kendi tarihinin TCMB kuruyla TL'ye çevrilir; elle kur şablonda kullanılmaz.");
    if (yeniBelge_)
        l << QStringLiteral("Seçilen belge şablona eklenmez.");
    l << (bitis_ ? QStringLiteral("Bitiş: ") + crTarih(crGun(*bitis_))
                 : QStringLiteral("Bitiş yok (süresiz)."));
    return l;
}

QCoro::Task<> MasrafFormuGovdesi::tekrarKaydet(QString hesapAdi, QString tutarMetni) {
    QPointer<MasrafFormuGovdesi> ben(this);
    QString baslik = QStringLiteral("Tekrarlı masraf oluşturulsun mu?");
    QString dugme = QStringLiteral("Oluştur");
    DpxOnayAyari ayar{.metin = tekrarOnayMetni(tutarMetni), .maddeler = tekrarMaddeleri(hesapAdi)};
    const bool evet = co_await onayla(std::move(baslik), std::move(dugme), std::move(ayar));
    if (!ben || !evet || !ben->isVisible())
        co_return;
    hatalar_.clear();
    hataNotu_->hide();
    yenile();
    // Unchanged fields keep the template's request id over a repeat, so it is made once.
    MasrafYazici *yazici = tekrarYazici_;
    MasrafKaydi::Yazma yazma = [yazici, govde = tekrarTaslagi().govde()] {
        return gonderimle(yazici, govde, std::nullopt);
    };
    QCoro::Task<std::optional<MasrafYazici::Sonuc>> kayit = formdaKaydet(durum_, std::move(yazma));
    const std::optional<MasrafYazici::Sonuc> s = co_await std::move(kayit);
    if (ben && s)
        bitir(*s);
}

QCoro::Task<> MasrafFormuGovdesi::yeniden() {
    QPointer<MasrafFormuGovdesi> ben(this);
    MasrafYazici *yazici = &aktifYazici();
    MasrafKaydi::Yazma yazma = [yazici] {
        return yenidenGonderimle(yazici);
    };
    QCoro::Task<std::optional<MasrafYazici::Sonuc>> kayit = formdaKaydet(durum_, std::move(yazma));
    const std::optional<MasrafYazici::Sonuc> s = co_await std::move(kayit);
    if (ben && s)
        bitir(*s);
}

QCoro::Task<> MasrafFormuGovdesi::kaydedildi() {
    QPointer<MasrafFormuGovdesi> ben(this);
    co_await aktifYazici().kaydedildiSay();
    if (ben)
        dpxDiyalogKapat(this);
}

void MasrafFormuGovdesi::bitir(MasrafYazici::Sonuc s) {
    bandiCiz();
    switch (s) {
    case MasrafYazici::Sonuc::kaydedildi:
        *sonuc = aktifYazici().sonuc().value_or(MasrafYazmaSonucu{});
        dpxDiyalogKapat(this, true);
        return;
    case MasrafYazici::Sonuc::bekliyor:
        hataNotu_->ayarla(kBekliyor, FinNotTuru::tehlike);
        hataNotu_->show();
        return;
    case MasrafYazici::Sonuc::belirsiz:
        return;
    case MasrafYazici::Sonuc::reddedildi:
        break;
    }
    if (const std::optional<FinHata> &h = aktifYazici().hata()) {
        hataNotu_->ayarla(h->message(), FinNotTuru::tehlike);
        hataNotu_->show();
        hatalar_.clear();
        for (const auto &[k, v] : h->hatalar())
            hatalar_.insert(k, v);
    }
    yenile();
}

void MasrafFormuGovdesi::kisayolKur(QWidget *cerceve) {
    for (const int tus : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_S)}) {
        auto *k = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(tus)), cerceve);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, [this] {
            if (!kaydediliyor())
                kaydet();
        });
    }
}

QCoro::Task<bool> masrafFormu(QWidget *baglam, Kapsayici &oturum, std::optional<MasrafSatiri> masraf,
                              bool tekrar) {
    QPointer<QWidget> ekran = baglam;
    const bool yeni = !masraf;
    auto *govde = new MasrafFormuGovdesi(oturum, std::move(masraf), tekrar);
    auto *vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç")});
    const bool tekrarli = yeni && tekrar;
    auto *kaydet =
        new DpxDugme({.etiket = tekrarli ? QStringLiteral("Tekrarlı oluştur") : QStringLiteral("Kaydet"),
                      .simge = Ikon{tekrarli ? char32_t(0xf01e) : char32_t(0xf00c)},
                      .birincil = true});
    QPointer<MasrafFormuGovdesi> g(govde);
    // The drawer keeps its shape; its ways out ask the editor window's question while the form
    // is dirty, never close it while a save runs.
    const QPointer<FormBekcisi> bekci = formPenceresiBekcisi(govde, [g] { return g && g->kirli(); });
    const std::function<bool()> izin = [g, bekci] {
        return !g || !bekci || (!g->kaydediliyor() && bekci->kapatmaIzni([g] {
            if (g && !g->kaydediliyor())
                dpxDiyalogKapat(g);
        }));
    };
    vazgec->setEylem([g, izin] {
        if (g && izin())
            dpxDiyalogKapat(g);
    });
    kaydet->setEylem([g] {
        if (g)
            g->kaydet();
    });
    govde->vazgecDugmesi = vazgec;
    govde->kaydetDugmesi = kaydet;
    auto *cekmece = new FinCekmeceGovde({.baslik = govde->baslik(),
                                         .altBaslik = govde->altBaslik(),
                                         .icerik = govde,
                                         .dugmeler = {vazgec, kaydet}});
    govde->cekmece = cekmece;
    govde->kisayolKur(cekmece);
    cekmece->kapatmaIzniAyarla(izin);
    std::shared_ptr<std::optional<MasrafYazmaSonucu>> sonuc = govde->sonuc;
    co_await finCekmece(baglam, cekmece, 540, izin);
    if (!*sonuc)
        co_return false;
    if (ekran) {
        QString t = (*sonuc)->mesaj;
        if (t.isEmpty())
            t = yeni ? QStringLiteral("Masraf kaydedildi") : QStringLiteral("Masraf güncellendi");
        co_await finSonucBildir(ekran, t, (*sonuc)->uyari);
    }
    co_return true;
}

} // namespace tarvix
