/*
 * Shows the price agreements of a selected brand and runs the edits, deletions and undos on them,
 * with a second window for the paged history. The watched provider signals yenile, which keeps the
 * last loaded page in sonSayfa_ and has icerikKur build the content anew from it. An edit opens
 * its dialog first and then goes through gonder, which marks the screen busy, awaits the server
 * call and reloads when something changed or may have. Since a coroutine can outlive its widget,
 * each one checks a QPointer after waiting, before it touches a member.
 */
#include "app/ekranlar/depo/fiyat/depo_fiyat_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_panelleri.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/depo/fiyat/fiyat_pencereleri.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The content width from which the brands card stands beside the other cards. With the 36 px of
// margins the screen needs 1016 px: 1015 still stacks them.
constexpr int kGenisEsik = 980;

QProgressBar *ilerlemeCizgisi(QWidget *ust) {
    auto *p = dpxMesgulCizgisi(2, ust);
    p->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: %1; } "
                                    "QProgressBar::chunk { background: %2; }")
                         .arg(Tema::stilRengi(Tema::Palet::mavi100), Tema::stilRengi(Tema::Palet::mavi600)));
    return p;
}

QString kapsamMetni(const FiyatGrubu &g) {
    return g.grupNo + QStringLiteral(" · ") + g.ad;
}

} // namespace

// The order matters: the search field must exist and the provider must be watched before the
// closing yenile, because that call reads izleme_ and, through icerikKur, moves arama_.
DepoFiyatEkrani::DepoFiyatEkrani(Kapsayici &oturum, qint64 markaId, QWidget *ust)
    : DepoEkrani(oturum, QStringLiteral("DepoFiyatEkrani"), Qt::Vertical, ust), markaId_(markaId) {
    icerikYeri_ = govdeTutucusu(1)->parentWidget();

    DpxGirdi::Ayar aramaAyari;
    aramaAyari.ipucu = QStringLiteral("Marka ara");
    aramaAyari.onEk = new IkonEtiketi(Ikon{0xF002}, 12, QColor(Tema::Palet::gri400));
    // Typing rebuilds the whole content, this field's card included. That is why icerikKur takes
    // the field out beforehand and gives the focus back afterwards.
    aramaAyari.degisti = [this](const QString &) {
        icerikKur();
    };
    arama_ = new DpxGirdi(aramaAyari, this);
    arama_->setObjectName(QStringLiteral("markaArama"));
    arama_->hide();

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, &DepoFiyatEkrani::tazele);

    izleme_ = fiyatSayfasiProvider(oturum_).izle(0);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DepoFiyatEkrani::yenile);
    yenile();
}

DepoFiyatEkrani::~DepoFiyatEkrani() = default;

void DepoFiyatEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The page's own margins (18 a side) are what the content does not get.
    const bool genis = width() - 36 >= kGenisEsik;
    // Only crossing the threshold rebuilds the content; other resizes are left to the layouts.
    if (genis != genis_) {
        genis_ = genis;
        icerikKur();
    }
}

// Falls back to the first brand when markaId_ matches none, for example after the brand has gone
// from a reloaded page. markaId_ itself stays as it is, so the brand is selected again if it
// returns. There is no value before the first page or with an empty brand list.
std::optional<FiyatMarkasi> DepoFiyatEkrani::seciliMarkaKaydi() const {
    if (!sonSayfa_ || sonSayfa_->markalar.isEmpty())
        return std::nullopt;
    for (const FiyatMarkasi &m : sonSayfa_->markalar)
        if (m.markaId == markaId_)
            return m;
    return sonSayfa_->markalar.first();
}

qint64 DepoFiyatEkrani::seciliMarka() const {
    const std::optional<FiyatMarkasi> m = seciliMarkaKaydi();
    return m ? m->markaId : 0;
}

// Nothing is loaded here: the groups of every brand are already in sonSayfa_, and the selection
// only changes what is drawn from it.
void DepoFiyatEkrani::markaSec(qint64 markaId) {
    markaId_ = markaId;
    icerikKur();
}

// Both providers are refreshed because the history window reads its pages from the second one. The
// new page reaches the screen through the signal of izleme_, not through a return value.
void DepoFiyatEkrani::tazele() {
    fiyatSayfasiProvider(oturum_).yenile();
    fiyatGecmisiProvider(oturum_).yenile();
}

// Pairs with bitir around a server call. While mesgul_ is set, the edit coroutines return at once,
// and the rebuilt cards are handed the flag.
void DepoFiyatEkrani::basla() {
    mesgul_ = true;
    yenile();
}

void DepoFiyatEkrani::bitir() {
    mesgul_ = false;
    yenile();
}

void DepoFiyatEkrani::yenile() {
    const SaglayiciDurumu<FiyatSayfasi> &durum = izleme_.durum();
    // The old page is replaced only by a new value, so a reload that is running or has failed
    // leaves the last good page on the screen.
    if (durum.deger)
        sonSayfa_ = durum.deger;
    const bool modVar = sonSayfa_.has_value();
    const QString mod = modVar ? sonSayfa_->mod : QString();
    // The header is rebuilt only on the first call or when the mode pill changes; otherwise it
    // stays in place. The first call always gets in here, and the lines after this block rely on
    // that, since yenile_ is created inside it.
    if (!baslik_ || modVar != modVar_ || mod != sonMod_) {
        modVar_ = modVar;
        sonMod_ = mod;
        if (baslik_)
            baslik_->deleteLater();
        QList<QWidget *> eylemler;
        if (modVar)
            eylemler.append(fiyatModPili(mod));
        yenile_ = new DpxDugme({.etiket = QStringLiteral("Yenile"),
                                .simge = Ikon{0xF2F1},
                                .eylem = [this] { tazele(); },
                                .ipucu = QStringLiteral("F5")});
        yenile_->setObjectName(QStringLiteral("yenile"));
        eylemler.append(yenile_);
        baslik_ = new DepoBaslik(oturum_, QStringLiteral("fiyat"), eylemler);
        baslikYeri_->layout()->addWidget(baslik_);
    }
    yenile_->setEnabled(!mesgul_);
    // The thin line stands for a reload over a page already shown or for a running change. The
    // first load has no page yet and shows a loading card instead.
    ilerleme_->setVisible((durum.yukleniyor && sonSayfa_) || mesgul_);
    icerikKur();
}

// Throws the old content away and builds all of it from sonSayfa_. The search field is the one
// widget that survives: it is parked under the screen so that it is not deleted with the old
// content, and the brands card takes it over again. Its focus has to be read before hide, which
// drops it. Without a page the function returns early and the field stays parked and hidden.
void DepoFiyatEkrani::icerikKur() {
    const bool aramadaOdak = arama_->odakta();
    arama_->hide();
    arama_->setParent(this);
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater(); // a row of it may be running the click that got here
    }
    auto *icerik = new QWidget(icerikYeri_);
    icerik_ = icerik;
    icerikYeri_->layout()->addWidget(icerik);
    auto *d = dpxDikeyDuzen(icerik, 14);
    const SaglayiciDurumu<FiyatSayfasi> &durum = izleme_.durum();
    if (!sonSayfa_) {
        // An error shows only when no new attempt is running; during a retry the loading card
        // takes its place.
        if (durum.hata && !durum.yukleniyor)
            d->addWidget(DpxDurumKarti::hata(
                depoHataMetni(durum.hata), [this] { tazele(); }, DpxDurumKarti::Cerceve::kart, icerik));
        else
            d->addWidget(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart, icerik));
        return;
    }
    const FiyatSayfasi &s = *sonSayfa_;
    if (s.kurFreni) {
        auto *doviz = new DpxDugme({.etiket = QStringLiteral("Döviz Kurları"), .eylem = [this] {
                                        ekranaGit(oturum_, QStringLiteral("/depo/doviz"));
                                    }});
        auto *serit =
            new FiyatSeridi({.simge = Ikon{0xF071},
                             .renk = Tema::Palet::amber700,
                             .dolgu = Tema::Palet::turuncu50,
                             .kenar = Tema::Palet::turuncu200,
                             .baslik = QStringLiteral("Kur değişimi onayınızı bekliyor"),
                             .metin = QStringLiteral("Fiyat değişiklikleri kaydedilir; site fiyatları Döviz "
                                                     "ekranında kur değişimi onaylanınca gönderilir."),
                             .dugme = doviz},
                            icerik);
        serit->setObjectName(QStringLiteral("kurFreni"));
        d->addWidget(serit);
    }
    if (!s.yazabilir) {
        auto *serit =
            new FiyatSeridi({.simge = Ikon{0xF06E},
                             .renk = Tema::Palet::gri500,
                             .dolgu = Tema::Palet::gri50,
                             .kenar = Tema::Palet::gri200,
                             .baslik = QStringLiteral("Yalnız görüntüleme"),
                             .metin = QStringLiteral("Fiyat anlaşmalarını düzenleme yetkiniz yok (\"Fiyat "
                                                     "anlaşmalarını düzenleme\" izni)."),
                             .dugme = nullptr},
                            icerik);
        serit->setObjectName(QStringLiteral("saltOkunur"));
        d->addWidget(serit);
    }
    d->addWidget(new FiyatOzetSeridi(s.ozet, icerik));

    const std::optional<FiyatMarkasi> marka = seciliMarkaKaydi();
    // The cards' callbacks hold the screen weakly, so one that fires after the screen is gone does
    // nothing.
    QPointer<DepoFiyatEkrani> ben = this;
    DpxKart *markalar = fiyatMarkalarKarti(s.markalar, marka ? marka->markaId : 0, arama_, [ben](qint64 id) {
        if (ben)
            ben->markaSec(id);
    });
    auto *sutun = new QWidget;
    auto *sd = dpxDikeyDuzen(sutun, 14);
    if (marka) {
        // The handlers stay empty without the right to edit. Each one starts a coroutine and drops
        // its task; the coroutine begins at once and runs on without it. The group is passed by
        // value, so the coroutine owns a copy that outlasts the card it came from.
        FiyatGrupEylemleri e;
        if (s.yazabilir) {
            e.oran = [ben](FiyatGrubu g) {
                if (ben)
                    ben->oranDuzenle(g);
            };
            e.listeYuzde = [ben](std::optional<FiyatGrubu> g) {
                if (ben)
                    ben->listeYuzde(g);
            };
            e.bilgi = [ben](FiyatGrubu g) {
                if (ben)
                    ben->grupBilgisi(g);
            };
            e.sil = [ben](FiyatGrubu g) {
                if (ben)
                    ben->grupSil(g);
            };
            e.yeni = [ben] {
                if (ben)
                    ben->yeniGrup();
            };
        }
        sd->addWidget(fiyatGruplarKarti(s, *marka, mesgul_, e));
    } else {
        auto *bos = new DpxBos(DpxBos::Ayar{
            .metin =
                QStringLiteral("Henüz marka yok. Ürün kartlarına marka girildiğinde burada listelenir.")});
        bos->setContentsMargins(14, 14, 14, 14);
        auto *kart = new DpxKart(bos);
        kart->setObjectName(QStringLiteral("markaYok"));
        sd->addWidget(kart);
    }
    // Empty for a reader without the right to edit, like the group handlers above; the full
    // history stays open to everyone.
    std::function<void(FiyatIslemi)> geri;
    if (s.yazabilir)
        geri = [ben](FiyatIslemi i) {
            if (ben)
                ben->geriAl(i);
        };
    sd->addWidget(fiyatGecmisKarti(s.gecmis, mesgul_, geri, [ben] {
        if (ben)
            ben->tumGecmis();
    }));
    // Takes up the spare height, so the cards stay at the top of the column.
    sd->addStretch(1);
    // In the wide layout the brands keep 300 px and the column takes the rest: at a content width
    // of 1000 px, 686 remain after the gap of 14.
    if (genis_) {
        auto *satir = dpxYatayDuzen(nullptr, 14);
        markalar->setFixedWidth(300);
        satir->addWidget(markalar, 0, Qt::AlignTop);
        satir->addWidget(sutun, 1);
        d->addLayout(satir);
    } else {
        d->addWidget(markalar);
        d->addWidget(sutun);
    }
    // The visibility check keeps the focus away from a field that did not make it back onto the
    // screen.
    if (aramadaOdak && arama_->isVisible())
        arama_->alan()->setFocus();
}

QCoro::Task<> DepoFiyatEkrani::yeniGrup() {
    const std::optional<FiyatMarkasi> marka = seciliMarkaKaydi();
    if (!marka || mesgul_)
        co_return;
    // Read before the form opens: a reload may replace sonSayfa_ while the user is typing, and the
    // code after the wait must not depend on it.
    const bool varsayilanVar = sonSayfa_->varsayilanGrup(marka->markaId).has_value();
    const bool sahip = sonSayfa_->sahip;
    QPointer<DepoFiyatEkrani> ben = this;
    const std::optional<FiyatGrubu> yok;
    const FiyatMarkasi secili = *marka;
    const std::optional<Json> degisiklik = co_await fiyatGrupFormu(this, yok, secili, varsayilanVar);
    if (!ben || !degisiklik)
        co_return;
    FiyatAkisAyari ayar;
    ayar.etkisizseDogrudan = true;
    const std::optional<FiyatAkisAyari> akis = ayar;
    co_await gonder(*degisiklik, akis, sahip);
}

// Saves through the direct path of gonder: the empty flow settings select fiyatBilgisiKaydet,
// which is not given the owner flag, so the false passed for it has no effect.
QCoro::Task<> DepoFiyatEkrani::grupBilgisi(FiyatGrubu grup) {
    const std::optional<FiyatMarkasi> marka = seciliMarkaKaydi();
    if (!marka || mesgul_)
        co_return;
    QPointer<DepoFiyatEkrani> ben = this;
    const FiyatMarkasi secili = *marka;
    const std::optional<FiyatGrubu> duzenlenen = grup;
    const std::optional<Json> degisiklik = co_await fiyatGrupFormu(this, duzenlenen, secili, true);
    if (!ben || !degisiklik)
        co_return;
    const std::optional<FiyatAkisAyari> onizlemesiz;
    co_await gonder(*degisiklik, onizlemesiz, false);
}

// Asks first, then sends the deletion by the group's id. Like grupBilgisi it passes no flow
// settings and so takes the direct path.
QCoro::Task<> DepoFiyatEkrani::grupSil(FiyatGrubu grup) {
    if (mesgul_)
        co_return;
    QPointer<DepoFiyatEkrani> ben = this;
    DpxOnayAyari ayar;
    ayar.metin = kapsamMetni(grup);
    ayar.maddeler = {
        QStringLiteral("Yalnız ürünü olmayan ve markanın varsayılanı olmayan grup kaldırılabilir."),
        QStringLiteral("Fiyatlar değişmez; işlem geçmişinden geri alınabilir.")};
    ayar.tehlike = true;
    const QString soru = QStringLiteral("Grup kaldırılsın mı?");
    const QString dugme = QStringLiteral("Evet, kaldır");
    const bool evet = co_await dpxOnay(this, soru, dugme, ayar);
    if (!ben || !evet)
        co_return;
    const Json silme = fiyatGrupSilDegisikligi(grup.id);
    const std::optional<FiyatAkisAyari> onizlemesiz;
    co_await gonder(silme, onizlemesiz, false);
}

QCoro::Task<> DepoFiyatEkrani::oranDuzenle(FiyatGrubu grup) {
    if (!sonSayfa_ || mesgul_)
        co_return;
    // The brand's default group goes to the dialog only when the edited group is another one. It
    // stays empty for the default group itself and for a brand that has none.
    std::optional<FiyatGrubu> varsayilan;
    if (!grup.varsayilan)
        varsayilan = sonSayfa_->varsayilanGrup(grup.markaId);
    const bool sahip = sonSayfa_->sahip;
    QPointer<DepoFiyatEkrani> ben = this;
    const std::optional<Json> degisiklik = co_await fiyatOranPenceresi(this, grup, varsayilan);
    if (!ben || !degisiklik)
        co_return;
    FiyatAkisAyari ayar;
    ayar.sahipGerekir = true;
    const std::optional<FiyatAkisAyari> akis = ayar;
    co_await gonder(*degisiklik, akis, sahip);
}

// With a group the percentage applies to that group, without one to the whole brand. The brand is
// copied before the dialog opens, so selecting another one meanwhile does not redirect the change.
QCoro::Task<> DepoFiyatEkrani::listeYuzde(std::optional<FiyatGrubu> grup) {
    const std::optional<FiyatMarkasi> marka = seciliMarkaKaydi();
    if (!marka || mesgul_)
        co_return;
    const bool sahip = sonSayfa_->sahip;
    const QString kapsam = grup ? kapsamMetni(*grup) : marka->ad + QStringLiteral(" — markanın tüm ürünleri");
    QPointer<DepoFiyatEkrani> ben = this;
    const std::optional<double> yuzde = co_await fiyatListeYuzdePenceresi(this, kapsam);
    if (!ben || !yuzde)
        co_return;
    // An empty id tells the change builder that no single group is meant; the brand id goes along
    // in both cases.
    std::optional<qint64> grupId;
    if (grup)
        grupId = grup->id;
    const Json degisiklik = fiyatListeYuzdeDegisikligi(grupId, marka->markaId, *yuzde);
    FiyatAkisAyari ayar;
    ayar.sahipGerekir = true;
    const std::optional<FiyatAkisAyari> akis = ayar;
    co_await gonder(degisiklik, akis, sahip);
}

// The common end of the edits. The parameters are taken by value so that they live in this
// coroutine's frame while the call is awaited. Flow settings lead to fiyatDegisikligiUygula, their
// absence to the plain save. bitir runs before the reload and also when the call gave no result,
// or the screen would stay busy.
QCoro::Task<> DepoFiyatEkrani::gonder(Json degisiklik, std::optional<FiyatAkisAyari> akis, bool sahip) {
    QPointer<DepoFiyatEkrani> ben = this;
    basla();
    std::optional<FiyatSonucu> sonuc;
    if (akis)
        sonuc = co_await fiyatDegisikligiUygula(this, depoFiyatIstemciProvider(oturum_), degisiklik, sahip,
                                                *akis);
    else
        sonuc = co_await fiyatBilgisiKaydet(this, depoFiyatIstemciProvider(oturum_), degisiklik);
    if (!ben)
        co_return;
    bitir();
    // An outcome left open may still have changed prices: what the server has is read again.
    if (sonuc || depoFiyatIstemciProvider(oturum_).fiyatBelirsiz())
        tazele();
}

// The same bracket of basla and bitir as in gonder, but for the undo of a past change, which has
// its own server flow.
QCoro::Task<> DepoFiyatEkrani::geriAl(FiyatIslemi islem) {
    if (!sonSayfa_ || mesgul_)
        co_return;
    const bool sahip = sonSayfa_->sahip;
    QPointer<DepoFiyatEkrani> ben = this;
    basla();
    const bool tamam = co_await fiyatIsleminiGeriAl(this, depoFiyatIstemciProvider(oturum_), islem, sahip);
    if (!ben)
        co_return;
    bitir();
    if (tamam || depoFiyatIstemciProvider(oturum_).fiyatBelirsiz())
        tazele();
}

// Reading the history needs no idle screen, so mesgul_ is not checked. The window answers with its
// degisti_ flag; a close without a result gives an empty QVariant, which reads as false and skips
// the reload.
QCoro::Task<> DepoFiyatEkrani::tumGecmis() {
    if (!sonSayfa_)
        co_return;
    QPointer<DepoFiyatEkrani> ben = this;
    auto *pencere = new FiyatGecmisPenceresi(oturum_, sonSayfa_->yazabilir, sonSayfa_->sahip);
    const QVariant degisti = co_await dpxDiyalogAc(this, pencere);
    if (ben && degisti.toBool())
        tazele();
}

// Sets up the frame once: title band, busy line, scrolling body and pager. These must all exist
// before the closing yenile, which fills them and runs again on each change of the list. The list
// is a child of the window and goes with it.
FiyatGecmisPenceresi::FiyatGecmisPenceresi(Kapsayici &oturum, bool yazabilir, bool sahip, QWidget *ust)
    : QWidget(ust), oturum_(oturum), yazabilir_(yazabilir), sahip_(sahip),
      liste_(new SayfaliListe<int, FiyatGecmisi>(fiyatGecmisiProvider(oturum), 1, this)) {
    setObjectName(QStringLiteral("fiyatGecmisPenceresi"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#fiyatGecmisPenceresi { background: %1; border-radius: 16px; }")
                      .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    setMaximumWidth(980);
    setMinimumWidth(720);
    auto *d = dpxDikeyDuzen(this, 0);
    auto *bant = new QWidget(this);
    auto *bd = dpxYatayDuzen(bant, 10, {20, 12, 12, 12});
    bd->addWidget(new IkonEtiketi(Ikon{0xF1DA}, 15, QColor(Tema::Palet::mavi600), bant));
    bd->addWidget(
        fiyatEtiketi(QStringLiteral("Fiyat İşlem Geçmişi"), 16, QFont::ExtraBold, Tema::Palet::gri900, bant),
        1);
    auto *kapat = new DpxKapatDugmesi(bant);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setToolTip(QStringLiteral("Kapat"));
    // A close during an undo is ignored, because the answer would be given before degisti_ is
    // known.
    connect(kapat, &QAbstractButton::clicked, this, [this] {
        if (!liste_->mesgul())
            dpxDiyalogKapat(this, degisti_);
    });
    kapat_ = kapat;
    bd->addWidget(kapat);
    d->addWidget(bant);
    ilerleme_ = ilerlemeCizgisi(this);
    d->addWidget(ilerleme_);
    auto *kaydirma = dpxKaydirmaAlani(this);
    govdeYeri_ = new QWidget;
    dpxDikeyDuzen(govdeYeri_, -1, {16, 12, 16, 12});
    kaydirma->setWidget(govdeYeri_);
    kaydirma->setMinimumHeight(360);
    d->addWidget(kaydirma, 1);
    alt_ = new DpxSayfalama({.etiketli = true, .kenar = QMargins(20, 10, 20, 12)}, this);
    alt_->setObjectName(QStringLiteral("fiyatGecmisiSayfalama"));
    d->addWidget(alt_);
    connect(liste_, &SayfaliListeTemeli::degisti, this, &FiyatGecmisPenceresi::yenile);
    yenile();
}

FiyatGecmisPenceresi::~FiyatGecmisPenceresi() = default;

void FiyatGecmisPenceresi::sayfayaGit(int sayfa) {
    liste_->sayfayaGit(sayfa);
}

// The range of records shown and the total. If kSayfaBoyu were 50, page 2 with 30 records of 80
// would run from 51 to 80. The page is widened to qint64 before the multiplication, so a high page
// number does not overflow int. An empty page gives an empty text.
QString FiyatGecmisPenceresi::altMetni(int sayfa, qint64 adet, qint64 toplam) {
    if (adet <= 0)
        return {};
    const qint64 once = qint64(sayfa - 1) * kSayfaBoyu;
    return fiyatSayi(once + 1) + QStringLiteral("–") + fiyatSayi(once + adet) + QStringLiteral(" / ") +
           fiyatSayi(toplam);
}

// True while records remain after this page. With 50 a page, page 2 holding 30 ends at record 80:
// a total of 80 gives false, 81 gives true. An empty page has no next one, whatever the total
// says.
bool FiyatGecmisPenceresi::sonrakiVar(int sayfa, qint64 adet, qint64 toplam) {
    return adet > 0 && qint64(sayfa - 1) * kSayfaBoyu + adet < toplam;
}

QString FiyatGecmisPenceresi::altMetin() const {
    const std::optional<FiyatGecmisi> &son = liste_->sonSayfa();
    return son ? altMetni(sayfa(), son->kayitlar.size(), son->toplam) : QString();
}

// Replaces the body and updates the rest in place. A page already loaded stays visible during a
// new load or after a failed one; the error text appears only when there is no page at all.
void FiyatGecmisPenceresi::yenile() {
    const std::optional<FiyatGecmisi> &son = liste_->sonSayfa();
    const bool mesgul = liste_->mesgul();
    kapat_->setEnabled(!mesgul);
    ilerleme_->setVisible(liste_->yukleniyor() || mesgul);
    if (govde_) {
        govde_->hide();
        // Deletion waits for the event loop, so a click in the old table that led here can still
        // return into it.
        govde_->deleteLater();
    }
    QWidget *govde;
    if (!son) {
        if (const std::exception_ptr h = liste_->hata(); h && !liste_->yukleniyor()) {
            auto *l = fiyatEtiketi(depoHataMetni(h), 13, QFont::Normal, Tema::Palet::kirmizi600, nullptr);
            l->setAlignment(Qt::AlignCenter);
            govde = l;
        } else {
            govde = DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::yok);
        }
    } else if (son->kayitlar.isEmpty()) {
        govde = new DpxBos(DpxBos::Ayar{.metin = QStringLiteral("Kayıt yok.")});
    } else {
        std::function<void(FiyatIslemi)> geri;
        if (yazabilir_) {
            QPointer<FiyatGecmisPenceresi> ben = this;
            geri = [ben](FiyatIslemi i) {
                if (ben)
                    ben->geriAl(i);
            };
        }
        govde = fiyatIslemTablosu(son->kayitlar, mesgul, geri);
    }
    govde_ = govde;
    govdeYeri_->layout()->addWidget(govde);

    // The footer: the records shown and the arrows, in place.
    auto a = DpxSayfalama::Ayar::etiketliHesaptan(
        DpxSayfaHesabi::hesapla(sayfa(), son ? son->toplam : 0, kSayfaBoyu), [this](int n) { sayfayaGit(n); },
        mesgul);
    a.sayim = altMetin();
    a.kenar = QMargins(20, 10, 20, 12);
    alt_->ayarla(std::move(a));
}

// The list's lock admits one undo at a time and keeps the window from closing through its button.
// It has to be released on success and failure alike. If the window is gone after the wait, the
// list went with it, so neither may be touched.
QCoro::Task<> FiyatGecmisPenceresi::geriAl(FiyatIslemi islem) {
    if (!liste_->kilitAl())
        co_return;
    QPointer<FiyatGecmisPenceresi> ben = this;
    const bool tamam = co_await fiyatIsleminiGeriAl(this, depoFiyatIstemciProvider(oturum_), islem, sahip_);
    if (!ben)
        co_return;
    if (tamam) {
        // Remembered for the answer on closing. The page provider is refreshed right away as well,
        // so the screen behind follows while the window is still open.
        degisti_ = true;
        liste_->tumSayfalariTazele();
        fiyatSayfasiProvider(oturum_).yenile();
    }
    liste_->kilidiBirak();
}

} // namespace tarvix
