/*
 * Draws the category window, the drawer of recurring templates and the editor of one template. The
 * two lists are rebuilt by yenile() from a watched provider and a few members, such as the busy
 * row's id and the last error; an action sets these, redraws, awaits a MasrafYazici and redraws
 * again. A window can close during such a wait, so a QPointer taken before it is tested after it.
 * The drawer leaves its outcome in a member that the opener reads after closing, while the editor
 * hands its result out through a shared pointer that outlives it.
 */
#include "app/ekranlar/finans/masraf/masraf_tekrar_penceresi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

const QString kBekliyor = QStringLiteral(
    "Bu kalem için sonucu belirsiz bir işlem var: önce aynısını yeniden deneyin; liste yenilendi.");
const QString kRedMetni =
    QStringLiteral("Bu bölümü görüntüleme yetkiniz yok. Yöneticinizden \"Nakit\" görüntüleme izni isteyin.");

// A count below 1 reads "kullanılmıyor"; 3 reads "3 masraf".
QString kullanimMetni(const MasrafKalemi &k) {
    return k.kullanim < 1 ? QStringLiteral("kullanılmıyor")
                          : crSayi(double(k.kullanim), 0) + QStringLiteral(" masraf");
}

// One write of the window on the flow; the failure's text, or none when it was stored.
QCoro::Task<std::optional<QString>> yaz(Kapsayici &oturum, MasrafYazici::Tur tur, qint64 id, Json govde,
                                        std::optional<MasrafYazmaSonucu> *sonuc) {
    // The writer belongs to this coroutine and not to the window, so closing the window does not
    // delete it while the write is under way.
    MasrafYazici yazici(oturum, tur, id);
    const MasrafYazici::Sonuc s = co_await yazici.gonder(std::move(govde));
    // *sonuc is filled in this case alone; it points into the awaiting caller's frame, which stays
    // alive until this task ends.
    if (s == MasrafYazici::Sonuc::kaydedildi) {
        *sonuc = yazici.sonuc();
        co_return std::nullopt;
    }
    // An earlier write is still open and this one was held back, so the window's fixed text is
    // used. Other failures, an uncertain end among them, bring the writer's own text.
    if (s == MasrafYazici::Sonuc::bekliyor)
        co_return kBekliyor;
    co_return yazici.hataMetni();
}

} // namespace

struct MasrafKalemleriPenceresi::Izleme {
    // Lives as long as the window, so the connection to its signal holds just as long.
    MasrafKalemSaglayici::Izleme kalemler;
};

MasrafKalemleriPenceresi::MasrafKalemleriPenceresi(Kapsayici &oturum, FinYetki yetki, QWidget *ust)
    : QWidget(ust), oturum_(oturum), yetki_(yetki),
      izleme_(std::make_unique<Izleme>(Izleme{masrafKalemProvider(oturum).izle(0)})) {
    setObjectName(QStringLiteral("masrafKalemleri"));
    auto *kok = dpxDikeyDuzen(this, 10);
    // Without the create right neither the box nor the button exists; ekle() and yenile()
    // therefore test yeni_ and ekleDugmesi_ for null.
    if (yetki_.create) {
        auto *satir = new QWidget(this);
        auto *sd = dpxYatayDuzen(satir, 8);
        yeni_ = new DpxGirdi(
            {.ipucu = QStringLiteral("Yeni kalem (örn: Kira, Elektrik, Yakıt)"), .enter = [this] {
                 ekle();
             }});
        yeni_->setObjectName(QStringLiteral("yeniKalem"));
        sd->addWidget(yeni_, 1);
        ekleDugmesi_ = new DpxDugme(
            {.etiket = QStringLiteral("Ekle"), .simge = Ikon{0xf067}, .birincil = true, .eylem = [this] {
                 ekle();
             }});
        ekleDugmesi_->setObjectName(QStringLiteral("ekle"));
        sd->addWidget(ekleDugmesi_);
        kok->addWidget(satir);
    }
    hataNotu_ = new FinNot(QString(), FinNotTuru::tehlike, {}, {}, this);
    hataNotu_->setObjectName(QStringLiteral("hata"));
    hataNotu_->hide();
    kok->addWidget(hataNotu_);
    auto *kaydirma = dpxKaydirmaAlani(this);
    kaydirma->setMaximumHeight(460);
    kaydirma->setMinimumHeight(220);
    // Made without a parent: the scroll area takes ownership in setWidget().
    liste_ = new QWidget;
    dpxDikeyDuzen(liste_, 2);
    kaydirma->setWidget(liste_);
    kok->addWidget(kaydirma);
    connect(&izleme_->kalemler.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    // Drawn once by hand, because a list that is already cached may send no signal to start with.
    yenile();
}

// Needs the complete Izleme for the unique_ptr, hence no inline destructor in the class.
MasrafKalemleriPenceresi::~MasrafKalemleriPenceresi() = default;

// One id marks the row under rename, so starting on a second row closes the first one's box and
// drops the text typed there.
void MasrafKalemleriPenceresi::adlandirmayaBasla(const MasrafKalemi &k) {
    adlandirilan_ = k.id;
    adMetni_ = k.ad;
    hata_.clear();
    yenile();
}

// Throws the rows away and builds them again, so whatever has to survive a redraw, like a
// half-typed name, must be kept in a member and not in a widget.
void MasrafKalemleriPenceresi::yenile() {
    hataNotu_->ayarla(hata_, FinNotTuru::tehlike);
    hataNotu_->setVisible(!hata_.isEmpty());
    if (ekleDugmesi_)
        ekleDugmesi_->setEtiket(ekleniyor_ ? QStringLiteral("Ekleniyor") : QStringLiteral("Ekle"));
    finBosalt(liste_);
    // The cast relies on the constructor having given liste_ a vertical layout; addStretch() is
    // not part of QLayout.
    auto *l = static_cast<QVBoxLayout *>(liste_->layout());
    const auto &durum = izleme_->kalemler.durum();
    // The value is tested before the error: when a reload fails while an old list is held, the
    // list stays on screen. Without a value, an error gives the card with a retry, and no error
    // means that the first load is still running.
    if (!durum.deger) {
        if (durum.hata)
            l->addWidget(finDurumKarti(
                durum.hata, [this] { masrafKalemProvider(oturum_).yenile(); }, kRedMetni, liste_));
        else {
            auto *bar = dpxMesgulCizgisi(3, liste_);
            l->addWidget(bar);
        }
        l->addStretch(1);
        return;
    }
    if (durum.deger->isEmpty()) {
        l->addWidget(new DpxBos(Ikon{0xf02c}, QStringLiteral("Henüz kalem yok."), liste_));
        l->addStretch(1);
        return;
    }
    // The row actions run after this pass, when the provider may have replaced the list looped
    // over here. They therefore hold a copy of k and a guarded pointer to the window.
    QPointer<MasrafKalemleriPenceresi> ben(this);
    for (const MasrafKalemi &k : *durum.deger) {
        auto *satir = new QWidget(liste_);
        satir->setObjectName(QStringLiteral("kalem:%1").arg(k.id));
        auto *sd = dpxYatayDuzen(satir, 8, {8, 6, 8, 6});
        // The test for aktif closes the box when a reload shows that the category was made passive
        // during the rename.
        if (k.id == adlandirilan_ && k.aktif) {
            // Each keystroke goes to adMetni_, so a redraw in the middle of typing builds the box
            // again with the same text.
            auto *g = new DpxGirdi({.metin = adMetni_,
                                    .degisti = [this](const QString &m) { adMetni_ = m; },
                                    .enter =
                                        [ben, k] {
                                            if (ben)
                                                ben->adlandir(k);
                                        }},
                                   satir);
            g->setObjectName(QStringLiteral("yeniAd"));
            sd->addWidget(g, 1);
            // The row joins the list's layout at the end of this turn of the loop, so the focus is
            // left to finSonra() and not set at once.
            finSonra(g, [g] { g->alan()->setFocus(); });
            // While the new name is being stored the two buttons give way to a label. Enter still
            // works in the box, but adlandir() returns at once then.
            if (mesgul_ == k.id) {
                sd->addWidget(
                    dpxPikselEtiketi(QStringLiteral("Kaydediliyor…"), 11, QFont::Normal, gri500, satir));
            } else {
                auto *kaydet = new DpxDugme({.simge = Ikon{0xf00c},
                                             .eylem =
                                                 [ben, k] {
                                                     if (ben)
                                                         ben->adlandir(k);
                                                 },
                                             .ipucu = QStringLiteral("Kaydet")},
                                            satir);
                auto *vazgec = new DpxDugme({.simge = Ikon{0xf00d},
                                             .eylem =
                                                 [ben] {
                                                     if (!ben)
                                                         return;
                                                     // 0 stands for no row under rename; the typed text
                                                     // may stay, as adlandirmayaBasla() overwrites it.
                                                     ben->adlandirilan_ = 0;
                                                     ben->yenile();
                                                 },
                                             .ipucu = QStringLiteral("Vazgeç")},
                                            satir);
                sd->addWidget(kaydet);
                sd->addWidget(vazgec);
            }
        } else {
            auto *ad = dpxPikselEtiketi(k.ad, 13, QFont::DemiBold, gri900, satir);
            sd->addWidget(ad);
            sd->addWidget(dpxPikselEtiketi(kullanimMetni(k), 11, QFont::Normal, gri500, satir));
            if (!k.aktif)
                sd->addWidget(dpxPikselEtiketi(QStringLiteral("Pasif"), 11, QFont::DemiBold, gri500, satir));
            sd->addStretch(1);
            // Just the busy row loses its buttons. Those of the other rows stay, but adlandir()
            // and kaldir() start no write while mesgul_ is set.
            if (mesgul_ == k.id) {
                sd->addWidget(
                    dpxPikselEtiketi(QStringLiteral("İşleniyor…"), 11, QFont::Normal, gri500, satir));
            } else if (k.aktif && yetki_.edit) {
                auto *adlandir = new DpxDugme({.simge = Ikon{0xf304},
                                               .eylem =
                                                   [ben, k] {
                                                       if (ben)
                                                           ben->adlandirmayaBasla(k);
                                                   },
                                               .ipucu = QStringLiteral("Yeniden adlandır")},
                                              satir);
                adlandir->setObjectName(QStringLiteral("adlandir"));
                auto *kaldir = new DpxDugme({.simge = Ikon{0xf1f8},
                                             .eylem =
                                                 [ben, k] {
                                                     if (ben)
                                                         ben->kaldirSor(k);
                                                 },
                                             .ipucu = QStringLiteral("Kaldır")},
                                            satir);
                kaldir->setObjectName(QStringLiteral("kaldir"));
                sd->addWidget(adlandir);
                sd->addWidget(kaldir);
            }
            if (!k.aktif) {
                // The effect fades the row together with its labels, so they need no paler colours
                // of their own.
                auto *soluk = new QGraphicsOpacityEffect(satir);
                soluk->setOpacity(0.55);
                satir->setGraphicsEffect(soluk);
            }
        }
        l->addWidget(satir);
    }
    l->addStretch(1);
}

QCoro::Task<> MasrafKalemleriPenceresi::ekle() {
    // Enter and the button both lead here. ekleniyor_ stops a second press while the first is
    // being stored, and yeni_ is null without the create right.
    if (ekleniyor_ || !yeni_)
        co_return;
    const QString ad = yeni_->metin().trimmed();
    // The name was trimmed before, so one made of blanks is refused here and sends nothing.
    if (ad.isEmpty()) {
        hata_ = QStringLiteral("Kalem adı zorunludur.");
        yenile();
        co_return;
    }
    QPointer<MasrafKalemleriPenceresi> ben(this);
    // Kept apart from mesgul_, so adding a category and changing a row do not block each other.
    ekleniyor_ = true;
    hata_.clear();
    yenile();
    std::optional<MasrafYazmaSonucu> sonuc;
    Json govde{{"ad", ad.toStdString()}};
    const std::optional<QString> hata =
        co_await yaz(oturum_, MasrafYazici::Tur::kalemEkle, 0, std::move(govde), &sonuc);
    // The window may have been closed during the write; past this line members are used again.
    if (!ben)
        co_return;
    ekleniyor_ = false;
    // A failure leaves the typed name in the box, ready for another try; success empties it.
    if (hata) {
        hata_ = *hata;
    } else {
        yeni_->setMetin(QString());
        dpxBildirim(this, QStringLiteral("Kalem eklendi"), {.alt = ad});
    }
    yenile();
}

// Takes the category by value: the coroutine goes on after the write, when the list the row came
// from may have been replaced.
QCoro::Task<> MasrafKalemleriPenceresi::adlandir(MasrafKalemi k) {
    if (mesgul_)
        co_return;
    const QString ad = adMetni_.trimmed();
    // Nothing to store: with the name "Kira", typing " Kira " trims to the same text. The box
    // closes and no request is sent.
    if (ad.isEmpty() || ad == k.ad) {
        adlandirilan_ = 0;
        yenile();
        co_return;
    }
    QPointer<MasrafKalemleriPenceresi> ben(this);
    mesgul_ = k.id;
    hata_.clear();
    yenile();
    std::optional<MasrafYazmaSonucu> sonuc;
    Json govde{{"ad", ad.toStdString()}};
    const std::optional<QString> hata =
        co_await yaz(oturum_, MasrafYazici::Tur::kalemGuncelle, k.id, std::move(govde), &sonuc);
    if (!ben)
        co_return;
    // Freed on both outcomes, or the window would refuse further row writes. On failure
    // adlandirilan_ keeps its id, so the box stays open with the typed name.
    mesgul_ = 0;
    if (hata)
        hata_ = *hata;
    else
        adlandirilan_ = 0;
    yenile();
}

QCoro::Task<> MasrafKalemleriPenceresi::kaldirSor(MasrafKalemi k) {
    QPointer<MasrafKalemleriPenceresi> ben(this);
    DpxOnayAyari ayar{.metin = QStringLiteral("«") + k.ad + QStringLiteral("»"), .tehlike = true};
    // The question has to tell what will happen: a used category is made passive, not deleted.
    // With kullanim 3 the added line starts with "3 masrafta kullanılıyor".
    if (k.kullanim > 0)
        ayar.maddeler << crSayi(double(k.kullanim), 0) +
                             QStringLiteral(
                                 " masrafta kullanılıyor: silinmez, listeden kaldırılır (pasife alınır).");
    ayar.maddeler << QStringLiteral("Mevcut masrafların kalemi değişmez.");
    const QString baslik = QStringLiteral("Kalem kaldırılsın mı?");
    const QString dugme = QStringLiteral("Kaldır");
    const bool evet = co_await dpxOnay(this, baslik, dugme, std::move(ayar));
    // The window can vanish while the question stands, so the answer counts only if the window
    // still exists.
    if (evet && ben)
        co_await ben->kaldir(std::move(k));
}

QCoro::Task<> MasrafKalemleriPenceresi::kaldir(MasrafKalemi k) {
    // Tested here and not before the question, because a write of another row may have begun while
    // the question was open.
    if (mesgul_)
        co_return;
    QPointer<MasrafKalemleriPenceresi> ben(this);
    mesgul_ = k.id;
    hata_.clear();
    yenile();
    std::optional<MasrafYazmaSonucu> sonuc;
    Json govde{{"sil", k.id}};
    const std::optional<QString> hata =
        co_await yaz(oturum_, MasrafYazici::Tur::kalemSil, k.id, std::move(govde), &sonuc);
    if (!ben)
        co_return;
    mesgul_ = 0;
    if (hata) {
        hata_ = *hata;
    } else {
        // The server's message goes first, since it knows whether the category was deleted or made
        // passive; the fallback text fits both cases.
        const QString mesaj =
            sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj : QStringLiteral("Kalem kaldırıldı");
        dpxBildirim(this, mesaj, {.alt = k.ad});
    }
    yenile();
}

// The rights are taken once at opening and do not change while the window stands. Nothing is
// returned: the caller waits until the dialog closes.
QCoro::Task<> masrafKalemleriPenceresi(QWidget *baglam, Kapsayici &oturum, FinYetki yetki) {
    auto *govde = new MasrafKalemleriPenceresi(oturum, yetki);
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Masraf Kalemleri");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 520;
    auto *pencere = new DpxPencere(std::move(ayar));
    DpxDiyalogAyari diyalog;
    co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
}

// ---- The recurring templates' drawer ----

namespace {

// Used by the drawer and by the editor. The promise of a single effect rests on the repeat going
// out under the first attempt's request id.
const QString kBelirsiz = QStringLiteral("Sonucu bilinmiyor; liste yenilendi. İşlem listede görünmüyorsa "
                                         "aynısını yeniden deneyin: bir kez işlenir.");

DpxYaziStili yazi(QRgb renk, int agirlik = 0, qreal boyut = 0) {
    return {.boyut = boyut, .agirlik = agirlik, .renk = QColor::fromRgba(renk)};
}

// A text cut to its column, the whole of it under the mouse: the drawer's columns are narrow.
DpxParca kesikMetin(const QString &metin, DpxYaziStili stil) {
    DpxParca p = DpxParca::metin(metin, stil);
    std::get<DpxParca::Metin>(p.icerik).ipucu = metin;
    return p;
}

// The first line, and under it the second in small grey type when there is one.
DpxHucre ikiSatir(const QString &ilk, const QString &ikinci, bool kalin) {
    // kalin affects the first line alone. An empty second text adds no line, so such a cell is one
    // line high.
    QList<DpxHucreSatiri> l{{kesikMetin(ilk, kalin ? yazi(gri900, QFont::DemiBold) : DpxYaziStili{})}};
    if (!ikinci.isEmpty())
        l.append({kesikMetin(ikinci, yazi(gri500, 0, 11))});
    return DpxHucre::satirlar(l);
}

// The order is that in which yenile() appends the cells of a row, so a column added, dropped or
// moved here needs the same change there. The fixed widths add up to 120 + 88 + 70 + 104 + 128 =
// 510; the three flexible columns share what is left as 3 to 2 to 2.
QList<DpxSutun> tekrarSutunlari() {
    return {
        DpxSutun::esnek(QStringLiteral("Açıklama"), 3), DpxSutun::sabit(QStringLiteral("Tutar"), 120, true),
        DpxSutun::esnek(QStringLiteral("Sıklık"), 2),   DpxSutun::sabit(QStringLiteral("Sonraki"), 88),
        DpxSutun::esnek(QStringLiteral("Ödeme"), 2),    DpxSutun::sabit(QStringLiteral("Oluşan"), 70),
        DpxSutun::sabit(QStringLiteral("Durum"), 104),  DpxSutun::sabit(QString(), 128, true)};
}

QString tarihMetni(const QString &gun) {
    return crTarih(gun);
}

using TekrarKaydi = FormKaydi<MasrafYazici::Sonuc, FinHata>;

// The writer's send as the editor's save: the writer answers how it ended, its refusal included.
QCoro::Task<std::optional<MasrafYazici::Sonuc>> yaziciyla(MasrafYazici *yazici, Json govde) {
    const MasrafYazici::Sonuc s = co_await yazici->gonder(std::move(govde));
    co_return s;
}

} // namespace

// The period's label and the line under it. A weekly template names its start day, other periods
// the day of the month: gun 5 gives "ayın 5. günü". An end date, when there is one, is added to
// either form.
std::pair<QString, QString> masrafTekrarSiklik(const MasrafTekrari &t) {
    QString ikinci = t.periyot == u"haftalik"
                         ? tarihMetni(t.baslangic) + QStringLiteral(" itibarıyla")
                         : QStringLiteral("ayın ") + QString::number(t.gun) + QStringLiteral(". günü");
    if (!t.bitis.isEmpty())
        ikinci += QStringLiteral(" · bitiş ") + tarihMetni(t.bitis);
    return {t.periyotEtiket, ikinci};
}

// A template that pays by itself shows its account. Otherwise the due term appears if it is set;
// presence decides and not the value, so 0 reads "vade 0 gün".
std::pair<QString, QString> masrafTekrarOdeme(const MasrafTekrari &t) {
    if (t.odemeModu == u"odendi")
        return {QStringLiteral("Otomatik ödendi"), t.hesapAdi};
    return {QStringLiteral("Ödenecek"),
            t.vadeGun ? QStringLiteral("vade ") + QString::number(*t.vadeGun) + QStringLiteral(" gün")
                      : QString()};
}

struct MasrafTekrarlarGovdesi::Izleme {
    MasrafTekrarSaglayici::Izleme tekrarlar;
};

MasrafTekrarlarGovdesi::MasrafTekrarlarGovdesi(Kapsayici &oturum, FinYetki acanYetki, QWidget *ust)
    : QWidget(ust), oturum_(oturum), acanYetki_(acanYetki),
      izleme_(std::make_unique<Izleme>(Izleme{masrafTekrarProvider(oturum).izle(0)})) {
    setObjectName(QStringLiteral("masrafTekrarlari"));
    auto *kok = dpxDikeyDuzen(this, 14);
    // State card, figures, table and empty note are made once and stay in place; yenile() refills
    // them and switches which ones are visible.
    durum_ = new QWidget(this);
    dpxDikeyDuzen(durum_);
    kok->addWidget(durum_);
    kutular_ = new QWidget(this);
    dpxDikeyDuzen(kutular_);
    kok->addWidget(kutular_);
    tablo_ = new DpxTablo(tekrarSutunlari(), 760, this);
    tablo_->setObjectName(QStringLiteral("tekrarTablosu"));
    kok->addWidget(tablo_);
    bosNot_ = new FinNot(
        QStringLiteral("Henüz tekrarlı masraf yok. \"Yeni Masraf\" formunda \"Düzenli tekrarlansın\"ı açıp "
                       "sıklık seçerek oluşturabilirsiniz; dövizli abonelikler (örn. 20 USD) her dönem o "
                       "günün TCMB kuruyla TL'ye çevrilir."),
        FinNotTuru::bilgi, {}, {}, this);
    bosNot_->setObjectName(QStringLiteral("bosNot"));
    kok->addWidget(bosNot_);
    kok->addStretch(1);
    connect(&izleme_->tekrarlar.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    // The rights are worked out at each redraw, so a permission refused elsewhere in the session
    // has to cause one, or the buttons would go on showing the old rights.
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, [this] { yenile(); });
    yenile();
}

MasrafTekrarlarGovdesi::~MasrafTekrarlarGovdesi() = default;

// Uses the permissions that came with the list itself. Before the first answer an empty object
// stands in for them.
FinYetki MasrafTekrarlarGovdesi::tabloYetkisi() const {
    const auto &d = izleme_->tekrarlar.durum();
    return finYetki(oturum_, d.deger ? d.deger->izinler : Json::object());
}

// The keys returned are the ones the buttons in yenile() ask for. During a write the list is empty
// for each row, not just the busy one, so one write runs at a time.
QStringList MasrafTekrarlarGovdesi::eylemler(const MasrafTekrari &t) const {
    Q_UNUSED(t);
    QStringList l;
    if (mesgul_ > 0)
        return l;
    const FinYetki y = tabloYetkisi();
    if (y.edit)
        l << QStringLiteral("durum") << QStringLiteral("duzenle");
    if (y.delete_)
        l << QStringLiteral("sil");
    return l;
}

void MasrafTekrarlarGovdesi::kapat(Sonuc sonuc) {
    // The outcome has to be stored before the drawer closes, because the opener reads it as soon
    // as its wait ends.
    sonuc_ = sonuc;
    dpxDiyalogKapat(this);
}

void MasrafTekrarlarGovdesi::yenile() {
    // The first redraw runs in the constructor, before the opener has set cekmece, so the pointer
    // may still be null.
    if (cekmece)
        cekmece->mesgulAyarla(mesgul_ > 0);
    const auto &d = izleme_->tekrarlar.durum();
    finBosalt(durum_);
    // Covers loading as well as failure: while the first load runs there is no value and no error,
    // and the card is given d.hata as it stands. The other parts are hidden so that no old figures
    // show beside it.
    if (!d.deger) {
        durum_->layout()->addWidget(finDurumKarti(
            d.hata, [this] { masrafTekrarProvider(oturum_).yenile(); }, kRedMetni, durum_));
        durum_->show();
        kutular_->hide();
        tablo_->hide();
        bosNot_->hide();
        return;
    }
    durum_->hide();
    const MasrafTekrarListesi &l = *d.deger;
    finBosalt(kutular_);
    // With 2 active templates out of 5 the box shows "2" and under it "5 şablon".
    auto *aktif = new FinKpi({.simge = Ikon{0xf01e},
                              .ton = DpxRenk::mavi,
                              .baslik = QStringLiteral("Aktif Şablon"),
                              .deger = crSayi(double(l.aktifAdet), 0),
                              .not_ = crSayi(double(l.tekrarlar.size()), 0) + QStringLiteral(" şablon")});
    aktif->setObjectName(QStringLiteral("kutu:aktif"));
    auto *yuk = new FinKpi({.simge = Ikon{0xf073},
                            .ton = DpxRenk::amber,
                            .baslik = QStringLiteral("Aylık Yük (tahmini)"),
                            .deger = crPara(l.aylikTahminiTl),
                            .not_ = QStringLiteral("Dövizliler güncel kurla")});
    yuk->setObjectName(QStringLiteral("kutu:aylik"));
    kutular_->layout()->addWidget(new FinKpiSirasi({aktif, yuk}, 220, kutular_));
    kutular_->show();
    // Note and table exclude each other, so an empty list shows no bare table header.
    bosNot_->setVisible(l.tekrarlar.isEmpty());
    tablo_->setVisible(!l.tekrarlar.isEmpty());
    QPointer<MasrafTekrarlarGovdesi> ben(this);
    QList<DpxSatir> satirlar;
    satirlar.reserve(l.tekrarlar.size());
    for (const MasrafTekrari &t : l.tekrarlar) {
        DpxSatir s;
        s << ikiSatir(t.ad.isEmpty() ? QStringLiteral("—") : t.ad, t.kalemAdi, true);
        QList<DpxHucreSatiri> tutar{{DpxParca::metin(t.tutarMetni(), yazi(gri900, QFont::Bold))}};
        // The estimate in lira is added for foreign currency and just when the server could give
        // one; a lira amount would merely repeat itself.
        if (t.dovizli() && t.tahminiTl)
            tutar.append({DpxParca::metin(QStringLiteral("≈ ") + crPara(*t.tahminiTl), yazi(gri500, 0, 11))});
        s << DpxHucre::satirlar(tutar);
        const auto [sik1, sik2] = masrafTekrarSiklik(t);
        s << ikiSatir(sik1, sik2, false);
        // A paused template shows a dash even if a next date is still stored, as no period will be
        // made on that day.
        s << DpxHucre::metin(t.aktif ? tarihMetni(t.sonrakiTarih) : QStringLiteral("—"), yazi(gri700));
        const auto [od1, od2] = masrafTekrarOdeme(t);
        s << ikiSatir(od1, od2, false);
        // With no expense made yet there is nothing to jump to, so the cell is a dash and not a
        // link.
        if (t.olusan < 1) {
            s << DpxHucre::metin(QStringLiteral("—"), yazi(gri400, 0, 11));
        } else {
            // The link needs the id alone, so the template is not copied into it.
            const qint64 id = t.id;
            DpxParca p =
                DpxParca::baglanti(crSayi(double(t.olusan), 0) + QStringLiteral(" kayıt"), [ben, id] {
                    if (ben)
                        ben->kapat({.tur = Sonuc::Tur::masraflar, .tekrarId = id});
                });
            // The style is set on the finished part, since baglanti() is given just the text and
            // the action.
            std::get<DpxParca::Baglanti>(p.icerik).stil = yazi(mavi600, QFont::DemiBold);
            s << DpxHucre::parca(p);
        }
        QList<DpxHucreSatiri> durum{
            {DpxParca::pill(t.aktif ? DpxPill::Veri{.metin = QStringLiteral("Aktif"),
                                                    .arka = QColor::fromRgba(yesil50),
                                                    .yazi = QColor::fromRgba(yesil700)}
                                    : DpxPill::Veri{.metin = QStringLiteral("Duraklatıldı"),
                                                    .arka = QColor::fromRgba(turuncu50),
                                                    .yazi = QColor::fromRgba(turuncu700)})}};
        // The last failure stands in red under the status pill. The column is narrow, so the full
        // text is also the tooltip.
        if (!t.sonHata.isEmpty()) {
            DpxParca h = DpxParca::metin(t.sonHata, yazi(kirmizi600, 0, 11));
            std::get<DpxParca::Metin>(h.icerik).ipucu = t.sonHata;
            durum.append({h});
        }
        s << DpxHucre::satirlar(durum);
        DpxHucreSatiri dugmeler;
        // The busy row shows a label in place of its buttons until calistir() clears mesgul_ and
        // redraws.
        if (mesgul_ == t.id) {
            dugmeler << DpxParca::metin(QStringLiteral("İşleniyor…"), yazi(gri500, 0, 11));
        } else {
            // Two questions are kept apart: y decides which buttons the row has, e whether they do
            // anything at the moment.
            const QStringList e = eylemler(t);
            const FinYetki y = tabloYetkisi();
            // While another row is busy the buttons stay where they are, without an action.
            auto eylem = [ben, t, &e](const QString &k) -> std::function<void()> {
                if (!e.contains(k))
                    return {};
                // The returned function outlives this pass and so holds copies. The outer one may
                // refer to e because it is called just within this turn of the loop.
                return [ben, t, k] {
                    if (!ben)
                        return;
                    if (k == u"durum")
                        ben->durumDegistir(t);
                    else if (k == u"duzenle")
                        ben->duzenle(t);
                    else
                        ben->silSor(t);
                };
            };
            // One button switches both ways: an active template gets the pause symbol and
            // "Duraklat", a paused one the play symbol and "Devam ettir".
            if (y.edit) {
                dugmeler << finSatirDugmesi(
                    Ikon{t.aktif ? char32_t(0xf04c) : char32_t(0xf04b)}, eylem(QStringLiteral("durum")),
                    t.aktif ? QStringLiteral("Duraklat") : QStringLiteral("Devam ettir"), amber600);
                dugmeler << finSatirDugmesi(Ikon{0xf304}, eylem(QStringLiteral("duzenle")),
                                            QStringLiteral("Düzenle"), gri500);
            }
            if (y.delete_)
                dugmeler << finSatirDugmesi(Ikon{0xf1f8}, eylem(QStringLiteral("sil")), QStringLiteral("Sil"),
                                            kirmizi600);
        }
        s << DpxHucre::satirlar({dugmeler});
        satirlar << s;
    }
    // The rows are handed over in one go after the loop, so the table does not change row by row.
    tablo_->satirlariAyarla(std::move(satirlar));
}

QCoro::Task<> MasrafTekrarlarGovdesi::calistir(MasrafTekrari t, MasrafYazici::Tur tur, Json govde,
                                               QString varsayilan) {
    // The common path of pausing, resuming and deleting. A press that arrives while another
    // template's write runs ends here, even if its button was drawn before.
    if (mesgul_ > 0)
        co_return;
    QPointer<MasrafTekrarlarGovdesi> ben(this);
    // Marked and redrawn before the send, so that the row shows its label and the other buttons
    // lose their action for the whole wait.
    mesgul_ = t.id;
    yenile();
    // A writer per press: an open write of the same template and kind is taken up again from the
    // pending file, so the same body goes under the first press's request id.
    auto *yazici = new MasrafYazici(oturum_, tur, t.id, this);
    if (bekleme)
        yazici->akis().beklemeAyarla(bekleme);
    // The writer is a child of this body and would be deleted along with it, hence the guarded
    // pointer.
    QPointer<MasrafYazici> y(yazici);
    const MasrafYazici::Sonuc s = co_await yazici->gonder(std::move(govde));
    if (!ben)
        co_return;
    // Result and error text are copied out first, because the writer is deleted right after.
    const std::optional<MasrafYazmaSonucu> sonuc = y ? y->sonuc() : std::nullopt;
    const QString hata = y ? y->hataMetni() : QString();
    delete y;
    // Released before the notice or the error is awaited, so the drawer can be used again while
    // that message is still open.
    mesgul_ = 0;
    hata_.clear();
    yenile();
    if (s == MasrafYazici::Sonuc::kaydedildi) {
        // The server's own message goes first; varsayilan is used when it sent none. A warning is
        // passed along separately.
        const QString mesaj = sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj : varsayilan;
        co_await finSonucBildir(this, mesaj, sonuc ? sonuc->uyari : QString());
        co_return;
    }
    const QString baslik = s == MasrafYazici::Sonuc::belirsiz ? QStringLiteral("İşlemin sonucu belirsiz")
                                                              : QStringLiteral("İşlem yapılamadı");
    // The writer's text holds for a plain refusal. The two open ends replace it: bekliyor says
    // that an earlier write has to be settled first, belirsiz that this one has no known outcome.
    QString metin = hata;
    if (s == MasrafYazici::Sonuc::bekliyor)
        metin = QStringLiteral("Bu şablon için sonucu belirsiz bir işlem var: önce aynısını yeniden deneyin; "
                               "liste yenilendi.");
    else if (s == MasrafYazici::Sonuc::belirsiz)
        metin = kBelirsiz;
    hata_ = metin;
    // A handler set in hataGoster takes the place of the standard error window and gets the same
    // title and text.
    if (hataGoster)
        co_await hataGoster(baslik, metin);
    else
        co_await dpxHata(this, baslik, metin);
}

QCoro::Task<> MasrafTekrarlarGovdesi::durumDegistir(MasrafTekrari t) {
    // Sends the opposite of the present state: an active template sends 0, a paused one 1. Body
    // and notice are made before t is moved into calistir().
    Json govde{{"aktif", t.aktif ? 0 : 1}};
    QString mesaj = t.aktif ? QStringLiteral("Duraklatıldı") : QStringLiteral("Devam ediyor");
    co_await calistir(std::move(t), MasrafYazici::Tur::tekrarDurum, std::move(govde), std::move(mesaj));
}

// Deletes without asking; the confirmation is the part of silSor().
QCoro::Task<> MasrafTekrarlarGovdesi::sil(MasrafTekrari t) {
    Json govde{{"sil", t.id}};
    QString mesaj = QStringLiteral("Tekrarlı masraf silindi");
    co_await calistir(std::move(t), MasrafYazici::Tur::tekrarSil, std::move(govde), std::move(mesaj));
}

QCoro::Task<> MasrafTekrarlarGovdesi::silSor(MasrafTekrari t) {
    QPointer<MasrafTekrarlarGovdesi> ben(this);
    DpxOnayAyari ayar{.metin = t.ad,
                      .maddeler = {QStringLiteral("Bundan sonra yeni dönem oluşmaz."),
                                   QStringLiteral("Daha önce oluşan masraf kayıtları silinmez.")},
                      .tehlike = true};
    const QString baslik = QStringLiteral("Tekrarlı masraf silinsin mi?");
    const QString dugme = QStringLiteral("Evet, sil");
    bool evet = false;
    // A function set in onayla answers in place of the standard question and receives the same
    // texts.
    if (onayla)
        evet = co_await onayla(baslik, dugme, std::move(ayar));
    else
        evet = co_await dpxOnay(this, baslik, dugme, std::move(ayar));
    // A drawer that is closed may exist for a while longer, so being visible is required too;
    // otherwise a late yes would delete from a drawer the user has already left.
    if (evet && ben && ben->isVisible())
        co_await ben->sil(std::move(t));
}

QCoro::Task<> MasrafTekrarlarGovdesi::duzenle(MasrafTekrari t) {
    QPointer<MasrafTekrarlarGovdesi> ben(this);
    const std::optional<MasrafYazmaSonucu> s = co_await masrafTekrarDuzenle(this, oturum_, std::move(t));
    // No value means that the editor was closed without saving, so there is nothing to report. A
    // drawer closed in the meantime gets no notice either.
    if (!s || !ben || !ben->isVisible())
        co_return;
    const QString mesaj = s->mesaj.isEmpty() ? QStringLiteral("Tekrarlı masraf güncellendi") : s->mesaj;
    co_await finSonucBildir(ben, mesaj, s->uyari);
}

QCoro::Task<> masrafTekrarlarPenceresi(QWidget *baglam, Kapsayici &oturum,
                                       std::function<void(qint64)> masraflar, std::function<void()> yeni,
                                       FinYetki yetki) {
    auto *govde = new MasrafTekrarlarGovdesi(oturum, yetki);
    // The buttons and the code after the wait reach the body through this pointer, as it may be
    // deleted together with the drawer.
    QPointer<MasrafTekrarlarGovdesi> g(govde);
    // Closes with a default result, which asks for no further step.
    auto *kapat = new DpxDugme({.etiket = QStringLiteral("Kapat"), .eylem = [g] {
                                    if (g)
                                        g->kapat({});
                                }});
    kapat->setObjectName(QStringLiteral("kapat"));
    QList<QWidget *> dugmeler{kapat};
    // The button for a new template is offered with the create right only; it closes the drawer
    // first and leaves opening the form to the caller.
    if (yetki.create) {
        auto *y = new DpxDugme({.etiket = QStringLiteral("Yeni Tekrarlı Masraf"),
                                .simge = Ikon{0xf067},
                                .birincil = true,
                                .eylem = [g] {
                                    if (g)
                                        g->kapat({.tur = MasrafTekrarlarGovdesi::Sonuc::Tur::yeni});
                                }});
        y->setObjectName(QStringLiteral("yeniTekrar"));
        dugmeler << y;
    }
    auto *cekmece = new FinCekmeceGovde(
        {.baslik = QStringLiteral("Tekrarlı Masraflar"),
         .altBaslik =
             QStringLiteral("Kira, abonelik gibi düzenli giderler her dönem otomatik masraf olarak eklenir."),
         .icerik = govde,
         .dugmeler = dugmeler});
    // Set afterwards because the two need each other: the drawer takes the body at its creation,
    // and the body tells the drawer when it is busy.
    govde->cekmece = cekmece;
    co_await finCekmece(baglam, cekmece, 820);
    // If the body went with the drawer its result is lost, and no follow-up runs.
    if (!g)
        co_return;
    const MasrafTekrarlarGovdesi::Sonuc s = g->sonuc();
    // The callbacks run after the drawer has closed, so the filtered list or the new form does not
    // open beneath it. An empty callback is skipped.
    if (s.tur == MasrafTekrarlarGovdesi::Sonuc::Tur::masraflar && masraflar)
        masraflar(s.tekrarId);
    else if (s.tur == MasrafTekrarlarGovdesi::Sonuc::Tur::yeni && yeni)
        yeni();
}

// ---- The edit window ----

MasrafTekrarDuzenle::MasrafTekrarDuzenle(Kapsayici &oturum, MasrafTekrari t, QWidget *ust)
    : QWidget(ust), oturum_(oturum), t_(std::move(t)), ad_(t_.ad), tutar_(finTutarGirdisi(t_.tutar)),
      bitis_(finGunOku(t_.bitis)),
      yazici_(new MasrafYazici(oturum, MasrafYazici::Tur::tekrarDuzenle, t_.id, this)),
      durum_(new DpxFormDurumu(this)) {
    setObjectName(QStringLiteral("tekrarDuzenle"));
    // The save's busy state keeps the window open.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this](bool mesgul) {
        // The opener sets the frame after construction, and the body can also stand in a plain
        // dialog, so pencere may be null.
        if (pencere)
            pencere->mesgulAyarla(mesgul);
    });
    auto *kok = dpxDikeyDuzen(this, 12);
    auto *ad = new DpxGirdi({.metin = ad_, .degisti = [this](const QString &m) {
                                 adYaz(m);
                             }});
    ad->setObjectName(QStringLiteral("ad"));
    ad->alan()->setMaxLength(120);
    auto *adAlani = new DpxAlan(QStringLiteral("Açıklama"), false, ad, {}, this);
    // The fields are kept under their keys in the request body, so an error the server reports for
    // "ad", "tutar" or "bitis" finds its field by the same name.
    alanlar_.insert(QStringLiteral("ad"), adAlani);
    kok->addWidget(adAlani);
    tutarAlani_ = new FinTutarAlani(tutar_, false, [this](const QString &m) { tutarYaz(m); });
    tutarAlani_->setObjectName(QStringLiteral("tutar"));
    tutarAlani_->alan()->setPlaceholderText(QStringLiteral("0,00"));
    auto *tutarA =
        new DpxAlan(QStringLiteral("Tutar (") + (t_.dovizli() ? t_.paraBirimi : QStringLiteral("₺")) +
                        QStringLiteral(", KDV dahil)"),
                    true, tutarAlani_, {}, this);
    alanlar_.insert(QStringLiteral("tutar"), tutarA);
    tutarAlani_->satirKoy(tutarA);
    // The amount is edited in the template's own currency; for 20 USD both the label and the unit
    // say USD, and no lira value is entered here.
    if (t_.dovizli())
        tutarAlani_->birimAyarla(t_.paraBirimi);
    // Choosing a day and clearing it both go through bitisSec(), where no value stands for a
    // template without an end.
    auto *tarih = new FinTarihKutusu({.tarih = bitis_,
                                      .sec = [this](const QDate &g) { bitisSec(g); },
                                      .temizle = [this] { bitisSec(std::nullopt); },
                                      .yerTutucu = QStringLiteral("Süresiz"),
                                      .baslik = QStringLiteral("Tarih seçin")});
    tarih->setObjectName(QStringLiteral("bitis"));
    auto *bitisA =
        new DpxAlan(QStringLiteral("Bitiş Tarihi"), false, tarih, QStringLiteral("Boş = süresiz."), this);
    alanlar_.insert(QStringLiteral("bitis"), bitisA);
    auto *ikili = new QWidget(this);
    auto *id = dpxYatayDuzen(ikili, 12);
    id->addWidget(tutarA, 1, Qt::AlignTop);
    id->addWidget(bitisA, 1, Qt::AlignTop);
    kok->addWidget(ikili);
    auto *not_ = dpxPikselEtiketi(
        QStringLiteral(
            "Değişiklik yalnız bundan sonra oluşacak dönemlere uygulanır; oluşmuş masraflar değişmez."),
        12, QFont::Normal, gri500, this);
    not_->setWordWrap(true);
    kok->addWidget(not_);
    hataNotu_ = new FinNot(QString(), FinNotTuru::tehlike, {}, {}, this);
    hataNotu_->setObjectName(QStringLiteral("hata"));
    hataNotu_->hide();
    kok->addWidget(hataNotu_);
    // The edit of the last window left open goes on as it was.
    if (yazici_->oncekiOturumdan() && yazici_->belirsiz())
        hata_ = kBelirsiz;
    hatalariCiz();
}

MasrafTekrarDuzenle::~MasrafTekrarDuzenle() = default;

bool MasrafTekrarDuzenle::kirli() const {
    // The amount is compared as typed text with the text the box opened with, so another spelling
    // of the same number counts as a change.
    return ad_ != t_.ad || tutar_ != finTutarGirdisi(t_.tutar) || bitis_ != finGunOku(t_.bitis);
}

void MasrafTekrarDuzenle::adYaz(const QString &m) {
    ad_ = m;
}

void MasrafTekrarDuzenle::tutarYaz(const QString &m) {
    tutar_ = m;
    // Typing a new amount lifts the field errors of the last attempt. The redraw is spared while
    // there are none.
    if (!hatalar_.isEmpty()) {
        hatalar_.clear();
        hatalariCiz();
    }
}

void MasrafTekrarDuzenle::bitisSec(std::optional<QDate> gun) {
    bitis_ = gun;
    // The box is found by its object name, so the name given in the constructor must stay the same
    // or the shown day would no longer follow bitis_.
    if (auto *k = findChild<FinTarihKutusu *>(QStringLiteral("bitis")))
        k->tarihAyarla(gun);
}

// Gives no body for an amount that cannot be read, is zero or is negative. The end date is sent in
// either case: an empty text says that there is none, whereas a missing key would not tell that it
// was cleared.
std::optional<Json> MasrafTekrarDuzenle::govde() const {
    const std::optional<double> tutar = finTutarCoz(tutar_);
    if (!tutar || *tutar <= 0)
        return std::nullopt;
    return Json{{"ad", ad_.trimmed().toStdString()},
                {"bitis", bitis_ ? crGun(*bitis_).toStdString() : std::string()},
                {"tutar", masrafYuvarla(*tutar)}};
}

void MasrafTekrarDuzenle::hatalariCiz() {
    // Goes through the known fields and not through the errors, so a field whose error is gone is
    // cleared in the same pass.
    for (auto it = alanlar_.cbegin(); it != alanlar_.cend(); ++it)
        it.value()->hataAyarla(hatalar_.contains(it.key()) ? std::optional<QString>(hatalar_.value(it.key()))
                                                           : std::nullopt);
    hataNotu_->ayarla(hata_, FinNotTuru::tehlike);
    hataNotu_->setVisible(!hata_.isEmpty());
}

bool MasrafTekrarDuzenle::kaydediliyor() const {
    return durum_->mesgul();
}

QCoro::Task<> MasrafTekrarDuzenle::kaydet() {
    if (kaydediliyor())
        co_return;
    std::optional<Json> g = govde();
    // The amount alone can make govde() fail, so the message can be set without looking further.
    if (!g) {
        hatalar_ = {{QStringLiteral("tutar"), QStringLiteral("Tutar sıfırdan büyük olmalı.")}};
        hatalariCiz();
        co_return;
    }
    QPointer<MasrafTekrarDuzenle> ben(this);
    hata_.clear();
    hatalar_.clear();
    hatalariCiz();
    MasrafYazici *yazici = yazici_;
    // The lambda is not a coroutine itself. It calls yaziciyla(), which takes the body by value,
    // so the body lives in that task's frame and does not depend on the lambda staying alive.
    TekrarKaydi::Yazma yazma = [yazici, g = std::move(*g)] {
        return yaziciyla(yazici, g);
    };
    QCoro::Task<TekrarKaydi::Sonuc> kayit = TekrarKaydi::kaydet(*durum_, std::move(yazma));
    const TekrarKaydi::Sonuc r = co_await std::move(kayit);
    // Besides a closed window, this covers a save that brought no outcome; there is then nothing
    // to draw.
    if (!ben || !r.sonuc)
        co_return;
    const MasrafYazici::Sonuc s = *r.sonuc;
    // The result is put into the shared object before closing, since the opener reads it from
    // there when this form may be gone. A writer without a result still leaves an empty one, which
    // marks the edit as saved.
    if (s == MasrafYazici::Sonuc::kaydedildi) {
        *sonuc = yazici_->sonuc() ? *yazici_->sonuc() : MasrafYazmaSonucu{};
        hatalariCiz();
        // In an editor frame the frame ends the dialog; without one the dialog around this widget
        // is closed directly.
        if (pencere)
            pencere->bitir(true);
        else
            dpxDiyalogKapat(this, true);
        co_return;
    }
    // In both cases an outcome is unknown, so the form stays open with the same advice and the
    // entries remain for a repeat.
    if (s == MasrafYazici::Sonuc::bekliyor || s == MasrafYazici::Sonuc::belirsiz) {
        hata_ = kBelirsiz;
    } else {
        // A refusal shows its general text, and errors for the three fields of this form go to
        // those fields as well. Other keys have no field here and are left out.
        hata_ = yazici_->hataMetni();
        if (const std::optional<FinHata> &h = yazici_->hata())
            for (const auto &[k, v] : h->hatalar())
                if (k == u"ad" || k == u"tutar" || k == u"bitis")
                    hatalar_.insert(k, v);
    }
    hatalariCiz();
}

QCoro::Task<std::optional<MasrafYazmaSonucu>> masrafTekrarDuzenle(QWidget *baglam, Kapsayici &oturum,
                                                                  MasrafTekrari t) {
    auto *govde = new MasrafTekrarDuzenle(oturum, std::move(t));
    // A second owner of the result, taken before the dialog opens: the form may be deleted on
    // closing, and *sonuc is read after that.
    std::shared_ptr<std::optional<MasrafYazmaSonucu>> sonuc = govde->sonuc;
    QPointer<MasrafTekrarDuzenle> g(govde);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Tekrarlı masrafı düzenle"),
                                          .govde = govde,
                                          .enFazlaGenislik = 460,
                                          .ctrlEnterKaydeder = true});
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->kaydet();
    });
    // The frame can ask at any time, even when the body is gone; it then counts as unchanged and
    // does not hold up closing.
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    // Has to be set before the dialog opens, so that kaydet() can report its busy state to the
    // frame and end it after success.
    govde->pencere = pencere;
    co_await formPenceresiAc(baglam, pencere);
    // Stays without a value when the window was closed without a successful save, which is how
    // duzenle() tells the two apart.
    co_return *sonuc;
}

} // namespace tarvix
