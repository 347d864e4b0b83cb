/*
 * Shows the form window in which a digital customer profile is created or edited, and carries its
 * save through to a known outcome. Choices go into a state object as they are made, typed texts
 * stay in their inputs until they are read, and one redraw method brings the widgets back in line
 * with that state. Saving validates, builds a JSON body and hands it to a write flow that
 * remembers an unfinished write, so a later form can restore it and settle it. A second flow of
 * the same kind creates a missing account from inside the form. The free functions at the end load
 * a profile if needed, open the window and turn its result into a bool. The form must be given its
 * window before it can save.
 */
#include "app/ekranlar/dijital/dijital_musteri_formu.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/dijital_musteri_penceresi.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_tutar.h"
#include "app/ekranlar/dijital/dj_yaniti.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Kayit = YazmaAkisi<DjMusteriKayit, DjHata>;
using CariKaydi = YazmaAkisi<DjCari, DjHata>;
using Bagi = BelirsizBantBagi<DjMusteriKayit, DjHata>;
using MusteriKaydi = FormKaydi<DjMusteriKayit, DjHata>;

// Every outcome of the save is the form's to show (the band, the duplicate box, its dialog, its
// field errors), not the window's outcome line.
void kendiGosterir(const QString &, const std::optional<DjHata> &) {}

// The result that asks the opener to show the existing profile instead.
constexpr const char *kMevcutOnEki = "mevcut:";

// Plain text format makes a message that comes from the server appear literally, even when it
// holds characters that Qt would otherwise take for rich text.
QLabel *notEtiketi(QRgb renk, QWidget *ust) {
    auto *l = new QLabel(ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

// The style is bound to the object name, so the border and background stay on the frame itself and
// do not spread to the label and button placed inside it.
QFrame *kutu(QRgb zemin, QRgb kenar, QWidget *ust) {
    auto *f = new QFrame(ust);
    f->setObjectName(QStringLiteral("uyariKutusu"));
    f->setStyleSheet(
        QStringLiteral("QFrame#uyariKutusu { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(zemin), Tema::stilRengi(kenar)));
    return f;
}

QString gunMetni(const QDateTime &an) {
    return an.date().toString(QStringLiteral("dd.MM.yyyy"));
}

// The callers here pass an empty callback: the text is not tracked while typing but fetched from
// the input by okunan when it is needed.
DpxGirdi *sayiGirdisi(const QString &metin, std::function<void(const QString &)> degisti) {
    return new DpxGirdi(
        {.metin = metin, .ipucu = QStringLiteral("0"), .sayisal = true, .degisti = std::move(degisti)});
}

QList<DpxSecenek<QString>> hizmetSecenekleri(const QList<std::pair<QString, QString>> &l) {
    QList<DpxSecenek<QString>> s;
    for (const auto &[kod, ad] : l)
        s << DpxSecenek<QString>{kod, ad};
    return s;
}

// 0 is the value for no day chosen. The days end at 28 because each month has that day, February
// included, so the list has 29 entries.
QList<DpxSecenek<int>> raporGunleri() {
    QList<DpxSecenek<int>> s{{0, QStringLiteral("Belirtilmedi")}};
    for (int g = 1; g <= 28; ++g)
        s << DpxSecenek<int>{g, QStringLiteral("Ayın %1. günü").arg(g)};
    return s;
}

} // namespace

// Sets up the two write flows first, restores what they left open into d_, and only then builds
// the widgets, because these take their starting values from d_. Swapping the last two would leave
// a restored save out of the fields. The redraws come last, when the widgets they touch exist.
DijitalMusteriFormu::DijitalMusteriFormu(Kapsayici &oturum, DjMusteriFormuDurumu durum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(std::move(durum)) {
    setObjectName(QStringLiteral("djMusteriFormu"));
    // Taken before a pending write is restored, so a form filled from such a write differs from
    // ilk_ wherever its values differ from the loaded ones, and kirli reports that as unsaved
    // input.
    ilk_ = d_;
    // The callbacks below may run after the form has been closed. They hold this guarded pointer,
    // which turns null on destruction, and test it before touching a member.
    const QPointer<DijitalMusteriFormu> ben(this);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // The save and the new account, each under its own key of the module's pending file.
    Kayit::Sonuclandirma geriOku = [istemci, id = d_.id,
                                    ben](QString) -> QCoro::Task<std::optional<DjMusteriKayit>> {
        // Without the form or a stored body there is nothing to compare with, and the answer is
        // "not found" rather than a guess.
        if (!ben || !ben->kayit_ || !ben->kayit_->govde())
            co_return std::nullopt;
        // A copy, because the comparisons below run after a suspension, when the flow's own body
        // may no longer be the same.
        const Json govde = *ben->kayit_->govde();
        // The list is searched by name, so the account name travels in the extra data that kaydet
        // stores beside the body. If the key is missing, the search text is empty.
        const QString ad = QString::fromStdString(ben->kayit_->ek().value("cari_adi", std::string()));
        const qint64 cari = govde.value("cari_id", qint64(0));
        const QString hizmet = QString::fromStdString(govde.value("hizmet_tipi", std::string()));
        if (id > 0) {
            // An edit is stored when the profile holds what was sent.
            const DjMusteriDetay m = co_await istemci.musteriDetay(id);
            // qFuzzyCompare is relative and does not work against zero, so both fees are shifted
            // by 1: two fees of 0 are compared as 1 and 1 and match. A single differing field
            // among these makes the edit count as not stored.
            const bool ayni = m.hizmetTipi == hizmet &&
                              m.durum == QString::fromStdString(govde.value("durum", std::string())) &&
                              m.notlar == QString::fromStdString(govde.value("notlar", std::string())) &&
                              qFuzzyCompare(1 + m.aylikUcret, 1 + govde.value("aylik_ucret", 0.0)) &&
                              m.icerikAdedi == govde.value("icerik_adedi", qint64(0));
            if (ayni)
                co_return DjMusteriKayit{.id = id};
            co_return std::nullopt;
        }
        // A create is stored when the list has a profile of that account and service type.
        for (int sayfa = 1; sayfa <= 5; ++sayfa) {
            // Pages count from 1 and at most five are read. The loop ends earlier on an empty page
            // or on the last one, so a name with two pages of hits costs two requests.
            const DjMusteriSayfasi s = co_await istemci.musteriler(ad, sayfa, QString());
            for (const DjMusteriSatiri &r : s.satirlar)
                if (r.cariId == cari &&
                    (r.hizmetTipi.isEmpty() ? QStringLiteral("sosyal_medya") : r.hizmetTipi) == hizmet)
                    co_return DjMusteriKayit{.id = r.id};
            if (s.satirlar.isEmpty() || sayfa >= s.toplamSayfa())
                break;
        }
        co_return std::nullopt;
    };
    kayit_ = new Kayit({}, std::move(geriOku), dijitalAkisAyari(d_.yeniMi()), this);
    // The key separates the open writes of different profiles: a new one uses "musteri:yeni", the
    // profile with id 42 uses "musteri:42". An unfinished edit of one profile is thus not restored
    // into the form of another.
    kayit_->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_),
                                  QStringLiteral("musteri:") +
                                      (d_.yeniMi() ? QStringLiteral("yeni") : QString::number(d_.id)));
    // The new account is looked for by the name in the body the flow hands its read-back.
    CariKaydi::GovdeliSonuclandirma cariGeriOku =
        [istemci](QString, Json govde) -> QCoro::Task<std::optional<DjCari>> {
        if (govde.empty())
            co_return std::nullopt;
        const QString ad = QString::fromStdString(govde.value("ad", std::string()));
        const QList<DjCari> bulunan = co_await istemci.cariAra(ad);
        // The search may return near matches, so only an equal name counts, apart from letter case
        // and outer spaces: a stored " Deniz " matches a sent "deniz". The first such account is
        // taken.
        for (const DjCari &c : bulunan)
            if (c.ad.trimmed().compare(ad, Qt::CaseInsensitive) == 0)
                co_return c;
        co_return std::nullopt;
    };
    cariAkisi_ = new CariKaydi({}, std::move(cariGeriOku), dijitalAkisAyari(true), this);
    // Unlike the profile key, this one is fixed, so an account left open in one form is found
    // again by the next form, whichever profile that one edits.
    cariAkisi_->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), QStringLiteral("cari:yeni"));

    // A save or a new account whose outcome stayed open when the form was last left comes back
    // as open, with what it sent in the fields, so it is settled before anything else goes.
    const bool kayitGeldi = kayit_->bekleyeniGeriYukle([istemci](const Json &govde) {
        return istemci.gonderim<DjMusteriKayit>([govde](const DijitalIstemci &c, QString kimlik) {
            return c.musteriKaydet(govde, std::move(kimlik));
        });
    });
    // Must stay ahead of the widgets below, which read d_ once as they are created. The account
    // name comes from the extra data, as in the read-back.
    if (kayitGeldi && kayit_->govde())
        d_.govdedenDoldur(*kayit_->govde(),
                          QString::fromStdString(kayit_->ek().value("cari_adi", std::string())));
    const bool cariGeldi = cariAkisi_->bekleyeniGeriYukle([istemci](const Json &govde) {
        const QString ad = QString::fromStdString(govde.value("ad", std::string()));
        return istemci.gonderim<DjCari>(
            [ad](const DijitalIstemci &c, QString kimlik) { return c.cariOlustur(ad, std::move(kimlik)); });
    });
    // Puts the open account's name back into the search field, so pressing "Yeni cari aç" sends
    // the same name again. An account that is already chosen takes precedence and keeps its own
    // text.
    if (cariGeldi && !d_.cari && cariAkisi_->govde())
        d_.cariMetni = QString::fromStdString(cariAkisi_->govde()->value("ad", std::string()));
    auto *dikey = dpxDikeyDuzen(this, 12);

    // The save whose outcome is open: its text and the only ways on.
    bant_ = new Bagi(
        *kayit_,
        {.bulunamadi = QStringLiteral("Sunucuda bu kayıt bulunamadı. \"Tekrar dene\" aynı kaydı aynı "
                                      "işlem numarasıyla gönderir; ikinci bir profil oluşmaz."),
         .uygula =
             [this](const std::optional<DjMusteriKayit> &sonuc, const std::optional<DjHata> &hata) {
                 // Outcomes settled from the band take the same route as those of kaydet, so
                 // success, duplicate and refusal end alike whichever button led to them.
                 sonucuUygula(sonuc, hata);
             }},
        this);
    dikey->addWidget(bant_->bant());

    // The duplicate a 409 brings, with the way to the profile that exists.
    auto *mk = kutu(Tema::Palet::turuncu50, Tema::Palet::turuncu200, this);
    mevcutKutusu_ = mk;
    auto *md = dpxDikeyDuzen(mk, -1, {14, 10, 14, 10});
    mevcutMetni_ = notEtiketi(Tema::Palet::turuncu800, mk);
    mevcutMetni_->setObjectName(QStringLiteral("mevcutMetni"));
    md->addWidget(mevcutMetni_);
    mevcutDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Mevcut profili aç"),
                                   .simge = Ikon{0xf35d},
                                   .eylem =
                                       [ben] {
                                           // The form does not open the other profile itself. It
                                           // emits the id, and dijitalMusteriFormu closes this
                                           // window with it and then shows that profile.
                                           if (ben && ben->mevcut_)
                                               Q_EMIT ben->mevcutAc(ben->mevcut_->mevcutId);
                                       }},
                                  mk);
    mevcutDugmesi_->setObjectName(QStringLiteral("mevcutProfiliAc"));
    md->addWidget(mevcutDugmesi_, 0, Qt::AlignLeft);
    dikey->addWidget(mk);

    // The account: searched from two letters, read-only for an edited profile.
    auto *cariSatiri = new QWidget(this);
    auto *cs = dpxYatayDuzen(cariSatiri);
    cari_ = new DpxOtomatik<DjCari>({.metin = d_.cariMetni,
                                     .ipucu = QStringLiteral("Cari adı yazın…"),
                                     .ara = [istemci](QString q) { return istemci.cariAra(std::move(q)); },
                                     .satir =
                                         [](const DjCari &c) {
                                             return DpxAcSatiri{c.ad, c.telefon};
                                         },
                                     .secildi =
                                         [ben](const DjCari &c) {
                                             if (ben)
                                                 ben->cariSecildi(c);
                                         },
                                     .degisti =
                                         [ben] {
                                             if (!ben)
                                                 return;
                                             // Once the text is edited it no longer names the
                                             // chosen account, so the choice is dropped and has to
                                             // be made again. The duplicate notice goes too, as it
                                             // spoke of that account.
                                             ben->d_.cari.reset();
                                             ben->mevcut_.reset();
                                             ben->ciz();
                                         },
                                     .enAzUzunluk = 2,
                                     .bekleme = std::chrono::milliseconds(280),
                                     .saltOkunur = !d_.yeniMi()},
                                    cariSatiri);
    cari_->setObjectName(QStringLiteral("cariArama"));
    cs->addWidget(cari_, 1);
    yeniCari_ = new DpxDugme({.etiket = QStringLiteral("Yeni cari aç"),
                              .simge = Ikon{0x2b},
                              .eylem =
                                  [ben] {
                                      if (ben)
                                          ben->cariAc();
                                  }},
                             cariSatiri);
    yeniCari_->setObjectName(QStringLiteral("yeniCari"));
    cs->addWidget(yeniCari_);
    auto *cariKutusu = new QWidget(this);
    auto *ck = dpxDikeyDuzen(cariKutusu, 4);
    ck->addWidget(cariSatiri);
    cariYardim_ = notEtiketi(Tema::Palet::gri500, cariKutusu);
    cariYardim_->setText(QStringLiteral("Listede yoksa adını yazıp \"Yeni cari aç\" deyin."));
    ck->addWidget(cariYardim_);
    cariAlani_ = new DpxAlan(QStringLiteral("Müşteri (Cari)"), true, cariKutusu);
    dikey->addWidget(cariAlani_);

    // Puts two fields side by side in equal halves and appends the row to the form. It captures by
    // reference and is used only while the constructor runs.
    const auto ikili = [&](QWidget *a, QWidget *b) {
        auto *s = dpxYatayDuzen(nullptr, 12);
        // A field that shows its error grows; its neighbour stays at the top.
        s->addWidget(a, 1, Qt::AlignTop);
        s->addWidget(b, 1, Qt::AlignTop);
        dikey->addLayout(s);
    };
    hizmet_ = new DpxSecici<QString>(d_.hizmet, hizmetSecenekleri(d_.hizmetler), [ben](const QString &k) {
        if (!ben)
            return;
        ben->d_.hizmet = k;
        // A duplicate is tied to an account together with a service type, so the notice no longer
        // holds once the type changes.
        ben->mevcut_.reset();
        ben->ciz();
    });
    hizmet_->setObjectName(QStringLiteral("hizmetTipi"));
    // Starts without options; ciz supplies them, first without the staff list and again when
    // personelYukle has finished.
    sorumlu_ = new DpxSecici<qint64>(d_.sorumluId, {}, [ben](const qint64 &id) {
        if (!ben)
            return;
        ben->d_.sorumluId = id;
        // Records that the person was picked by hand, which the id alone cannot tell.
        ben->d_.sorumluDegisti = true;
    });
    sorumlu_->setObjectName(QStringLiteral("sorumlu"));
    sorumluAlani_ = new DpxAlan(QStringLiteral("Sorumlu Personel"), false, sorumlu_);
    ikili(new DpxAlan(QStringLiteral("Hizmet Tipi"), false, hizmet_), sorumluAlani_);

    // Both date buttons are created without a label; tarihleriCiz writes it at the end of the
    // constructor and after each change of a date.
    baslangic_ = new DpxDugme({.simge = Ikon{0xf073}, .eylem = [ben] {
                                   if (ben)
                                       ben->tarihSec(false);
                               }});
    baslangic_->setObjectName(QStringLiteral("baslangic"));
    bitis_ = new DpxDugme({.simge = Ikon{0xf073}, .eylem = [ben] {
                               if (ben)
                                   ben->tarihSec(true);
                           }});
    bitis_->setObjectName(QStringLiteral("bitis"));
    bitisTemizle_ = new DpxDugme({.simge = Ikon{0xf00d},
                                  .eylem =
                                      [ben] {
                                          if (!ben)
                                              return;
                                          ben->d_.bitis.reset();
                                          ben->tarihleriCiz();
                                      },
                                  .ipucu = QStringLiteral("Temizle"),
                                  .ic = {8, 6, 8, 6}});
    auto *bitisKutusu = new QWidget(this);
    auto *bk = dpxYatayDuzen(bitisKutusu);
    bk->addWidget(bitis_);
    bk->addWidget(bitisTemizle_);
    bk->addStretch(1);
    auto *bitisAlani = new DpxAlan(QStringLiteral("Bitiş"), false, bitisKutusu);
    ikili(new DpxAlan(QStringLiteral("Başlangıç"), false, baslangic_), bitisAlani);

    // Amounts: beside each, what will be stored, read by the kit's one reader.
    ucret_ = sayiGirdisi(d_.ucret, {});
    butce_ = sayiGirdisi(d_.butce, {});
    ucret_->setObjectName(QStringLiteral("aylikUcret"));
    butce_->setObjectName(QStringLiteral("reklamButcesi"));
    auto *ucretAlani = new DpxAlan(QStringLiteral("Aylık Ücret (₺)"), false, ucret_);
    auto *butceAlani = new DpxAlan(QStringLiteral("Reklam Bütçesi (₺)"), false, butce_);
    dpxSayiSatiriKoy(ucretAlani, ucret_, djTutarKurali());
    dpxSayiSatiriKoy(butceAlani, butce_, djTutarKurali());
    ikili(ucretAlani, butceAlani);

    auto *adetler = dpxYatayDuzen(nullptr, 12);
    icerik_ = sayiGirdisi(d_.icerik, {});
    story_ = sayiGirdisi(d_.story, {});
    reels_ = sayiGirdisi(d_.reels, {});
    icerik_->setObjectName(QStringLiteral("icerikAdedi"));
    story_->setObjectName(QStringLiteral("storyAdedi"));
    reels_->setObjectName(QStringLiteral("reelsAdedi"));
    raporGunu_ = new DpxSecici<int>(d_.raporGunu, raporGunleri(), [ben](const int &g) {
        if (ben)
            ben->d_.raporGunu = g;
    });
    auto *icerikAlani = new DpxAlan(QStringLiteral("Gönderi / Ay"), false, icerik_);
    auto *storyAlani = new DpxAlan(QStringLiteral("Story / Ay"), false, story_);
    auto *reelsAlani = new DpxAlan(QStringLiteral("Reels / Video"), false, reels_);
    dpxSayiSatiriKoy(icerikAlani, icerik_, djAdetKurali());
    dpxSayiSatiriKoy(storyAlani, story_, djAdetKurali());
    dpxSayiSatiriKoy(reelsAlani, reels_, djAdetKurali());
    adetler->addWidget(icerikAlani, 1, Qt::AlignTop);
    adetler->addWidget(storyAlani, 1, Qt::AlignTop);
    adetler->addWidget(reelsAlani, 1, Qt::AlignTop);
    // With a stretch of 2 against 1 for each of the three counts, this field gets two of five
    // shares of the row, as its entries are longer than a number.
    adetler->addWidget(new DpxAlan(QStringLiteral("Raporlama Günü"), false, raporGunu_), 2, Qt::AlignTop);
    dikey->addLayout(adetler);

    auto *durumSatiri = dpxYatayDuzen(nullptr, 16);
    auto *durumKutusu = new QWidget(this);
    auto *dk = dpxYatayDuzen(durumKutusu);
    aktif_ = new DpxAnahtar(d_.aktif, {}, durumKutusu);
    aktif_->setObjectName(QStringLiteral("aktif"));
    aktifMetni_ = new QLabel(durumKutusu);
    dk->addWidget(aktif_);
    dk->addWidget(aktifMetni_);
    dk->addStretch(1);
    aktif_->setDegisti([ben](bool acik) {
        if (!ben)
            return;
        // No question is asked when switching on, for a profile not yet created, or for one that
        // was already stored as passive, since in these cases no stored active profile is being
        // taken out of use.
        if (acik || ben->d_.yeniMi() || ben->d_.kayitliPasif) {
            ben->d_.aktif = acik;
            ben->ciz();
            return;
        }
        // Turning an active profile passive asks first; the switch changes only the form.
        ben->aktif_->setDeger(true);
        // The pointer is passed as an argument and not captured: coroutine parameters are copied
        // into the coroutine's frame, while captures would live in this temporary lambda, which is
        // gone once the question suspends it.
        [](QPointer<DijitalMusteriFormu> f) -> QCoro::Task<> {
            DpxOnayAyari a;
            a.metin = f->d_.cariMetni;
            a.maddeler =
                QStringList{QStringLiteral("Profil pasif olarak işaretlenir; aylık ciro özetine katılmaz."),
                            QStringLiteral("Değişiklik \"Kaydet\" ile uygulanır.")};
            const bool evet = co_await dpxOnay(f, QStringLiteral("Müşteri pasife alınsın mı?"),
                                               QStringLiteral("Pasife al"), a);
            // The form may have been closed while the question was open, so the pointer is tested
            // before the answer is applied.
            if (!f || !evet)
                co_return;
            f->d_.aktif = false;
            f->aktif_->setDeger(false);
            f->ciz();
        }(ben);
    });
    durumSatiri->addWidget(new DpxAlan(QStringLiteral("Durum"), false, durumKutusu), 0, Qt::AlignTop);
    onayKutusu_ = new DpxOnayKutusu(
        d_.onay, QStringLiteral("Müşteri onayı gerekli"),
        QStringLiteral("Paylaşımlar yayından önce müşterinin onayını bekler (onay bağlantısı gönderilir)."),
        [ben](bool v) {
            if (ben)
                ben->d_.onay = v;
        });
    durumSatiri->addWidget(onayKutusu_, 1, Qt::AlignTop);
    dikey->addLayout(durumSatiri);

    notlar_ = new QPlainTextEdit(d_.notlar, this);
    notlar_->setPlaceholderText(QStringLiteral("İsteğe bağlı"));
    notlar_->setFixedHeight(80);
    notlar_->setObjectName(QStringLiteral("notlar"));
    dikey->addWidget(new DpxAlan(QStringLiteral("Notlar"), false, notlar_));

    // The flow reports its changes of stage here, which keeps the band and the locked switch
    // current without each caller having to redraw.
    connect(kayit_, &YazmaAkisiTemeli::degisti, this, &DijitalMusteriFormu::ciz);
    // Started without being awaited, so the form is usable while the staff list loads. It ends in
    // ciz and therefore has to come after the widgets are built.
    personelYukle();
    tarihleriCiz();
    ciz();
}

DijitalMusteriFormu::~DijitalMusteriFormu() = default;

// Connects the form to its window and must run before a save: kaydet does nothing without a
// window, and sonucuUygula closes it on success. It also registers each field under its key, so an
// error for that key appears beside the right input.
void DijitalMusteriFormu::pencereAyarla(DpxFormPenceresi *pencere) {
    pencere_ = pencere;
    bant_->pencereAyarla(pencere);
    pencere->alanKaydet(QStringLiteral("cari_id"), cariAlani_);
    const std::pair<const char *, QWidget *> alanlar[] = {
        {"aylik_ucret", ucret_},  {"reklam_butcesi", butce_},       {"icerik_adedi", icerik_},
        {"story_adedi", story_},  {"reels_video_adedi", reels_},    {"bitis_tarihi", bitis_},
        {"hizmet_tipi", hizmet_}, {"sorumlu_personel_id", sorumlu_}};
    for (const auto &[anahtar, girdi] : alanlar)
        for (QWidget *w = girdi; w; w = w->parentWidget())
            if (auto *alan = qobject_cast<DpxAlan *>(w)) {
                pencere->alanKaydet(QString::fromLatin1(anahtar), alan);
                break;
            }
    // The window can ask this when it is about to close. A form that no longer exists counts as
    // unchanged.
    pencere->kirliIslevAyarla([ben = QPointer<DijitalMusteriFormu>(this)] { return ben && ben->kirli(); });
}

// Joins both halves of the input: choices already kept in d_ by the callbacks, and texts that only
// the widgets hold. It returns a copy and leaves d_ alone, so kirli can call it at any time.
DjMusteriFormuDurumu DijitalMusteriFormu::okunan() const {
    DjMusteriFormuDurumu d = d_;
    d.cariMetni = cari_->girdi()->metin();
    d.ucret = ucret_->metin();
    d.butce = butce_->metin();
    d.icerik = icerik_->metin();
    d.story = story_->metin();
    d.reels = reels_->metin();
    d.notlar = notlar_->toPlainText();
    return d;
}

// Makes the typed texts part of d_. kaydet calls it before validating, otherwise the checks and
// the body would use the texts from when the form was built.
void DijitalMusteriFormu::oku() {
    d_ = okunan();
}

// Two comparisons are needed. The trimmed texts catch input that cannot be turned into a number
// yet, and the bodies catch choices such as service type and status, which are not among the
// texts. The reference is the state at opening, so typing a value and restoring it counts as
// unchanged.
bool DijitalMusteriFormu::kirli() const {
    const DjMusteriFormuDurumu d = okunan();
    // The texts as typed count too: an amount that does not read yet is input all the same.
    const auto metinler = [](const DjMusteriFormuDurumu &x) {
        return QStringList{x.cariMetni.trimmed(), x.ucret.trimmed(), x.butce.trimmed(), x.icerik.trimmed(),
                           x.story.trimmed(),     x.reels.trimmed(), x.notlar.trimmed()};
    };
    return metinler(d) != metinler(ilk_) || d.govde() != ilk_.govde();
}

// True while a save was sent but its result is not known. kaydet then refuses a changed body, and
// sonucuUygula leaves the message to the band.
bool DijitalMusteriFormu::belirsiz() const {
    return kayit_ && kayit_->asama() == YazmaAsamasi::belirsiz;
}

// Shared by a pick from the list, a newly created account and an earlier one found on the server,
// so the state, the visible text and the duplicate notice change together in each case.
void DijitalMusteriFormu::cariSecildi(const DjCari &c) {
    d_.cari = c;
    d_.cariMetni = c.ad;
    cari_->girdi()->setMetin(c.ad);
    mevcut_.reset();
    ciz();
}

// Redraws from the current state and can be called as often as needed. It does not write to the
// text inputs, so a redraw in the middle of typing loses nothing. The window may still be unset at
// the first call, hence the test before asking whether it is busy.
void DijitalMusteriFormu::ciz() {
    const bool kayitli = !d_.yeniMi();
    yeniCari_->setVisible(!kayitli && !d_.cari);
    cariYardim_->setVisible(!d_.cari);
    if (mevcut_) {
        mevcutMetni_->setText(mevcut_->mesaj.isEmpty()
                                  ? QStringLiteral("Bu carinin aynı hizmet tipinde bir profili zaten var.")
                                  : mevcut_->mesaj);
        // The button needs a usable id and another profile to go to: while profile 42 is edited, a
        // notice naming 42 shows the text without the button.
        mevcutDugmesi_->setVisible(mevcut_->mevcutId >= 1 && mevcut_->mevcutId != d_.id);
    }
    mevcutKutusu_->setVisible(mevcut_.has_value());
    bant_->ciz();
    aktifMetni_->setText(d_.aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif"));
    aktifMetni_->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;")
            .arg(Tema::stilRengi(d_.aktif ? Tema::Palet::yesil700 : Tema::Palet::gri500)));
    aktif_->setKilitli(pencere_ && pencere_->mesgul());

    QList<DpxSecenek<qint64>> secenekler;
    for (const auto &[id, ad] : d_.sorumluSecenekleri(personel_))
        secenekler << DpxSecenek<qint64>{id, ad};
    sorumlu_->setOgeler(secenekler);
    // The list has just been replaced, so the selected id is set again after it, not before.
    sorumlu_->setDeger(d_.sorumluId);
    sorumluAlani_->setIpucu(personelDurumu_ == Personel::hata
                                ? QStringLiteral("Personel listesi alınamadı; mevcut atama korunur.")
                            : personelDurumu_ == Personel::yukleniyor
                                ? QStringLiteral("Personel listesi yükleniyor…")
                                : QString());
}

// A missing end date means open-ended: the button reads "Süresiz" and there is nothing to clear.
// Kept apart from ciz because only the date callbacks change these labels.
void DijitalMusteriFormu::tarihleriCiz() {
    baslangic_->setEtiket(gunMetni(d_.baslangic));
    bitis_->setEtiket(d_.bitis ? gunMetni(*d_.bitis) : QStringLiteral("Süresiz"));
    bitisTemizle_->setVisible(d_.bitis.has_value());
}

QCoro::Task<> DijitalMusteriFormu::personelYukle() {
    const QPointer<DijitalMusteriFormu> ben(this);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    QList<DjSecenek> l;
    bool basarili = true;
    try {
        l = co_await istemci.personeller();
    } catch (...) {
        basarili = false;
    }
    if (!ben)
        co_return;
    personel_ = l;
    personelDurumu_ = basarili ? Personel::hazir : Personel::hata;
    ciz();
}

// One picker serves both dates; the flag tells which one is set. The order of the two is not
// checked here, so they can be changed one after the other; kaydet reports an end before the
// start.
QCoro::Task<> DijitalMusteriFormu::tarihSec(bool bitis) {
    const QPointer<DijitalMusteriFormu> ben(this);
    const int yil = QDate::currentDate().year();
    // Without an end date the picker opens on the start date, the nearest useful place. The range
    // is five years either way: in 2030 it runs from 1 January 2025 to 1 January 2035.
    const QDate baslangic = bitis && d_.bitis ? d_.bitis->date() : d_.baslangic.date();
    const std::optional<QDate> gun =
        co_await dpxTarihSor(this, baslangic, QDate(yil - 5, 1, 1), QDate(yil + 5, 1, 1));
    if (!ben || !gun)
        co_return;
    // A picked day is that day at 00:00.
    if (bitis)
        d_.bitis = gun->startOfDay();
    else
        d_.baslangic = gun->startOfDay();
    tarihleriCiz();
}

// Creates an account from the typed name after a confirmation and selects it in the form. It ends
// in one of four ways: created, an earlier open one found instead, still open, or failed, and each
// has its own message.
QCoro::Task<> DijitalMusteriFormu::cariAc() {
    const QPointer<DijitalMusteriFormu> ben(this);
    const QString ad = cari_->girdi()->metin().trimmed();
    if (ad.isEmpty()) {
        co_await dpxHata(this, QStringLiteral("Cari adı boş"),
                         QStringLiteral("Önce oluşturulacak carinin adını yazın."));
        co_return;
    }
    bool evet = false;
    // When onay_ is set it answers in place of the dialog, and the rest of the method runs
    // unchanged.
    if (onay_) {
        evet = co_await onay_();
    } else {
        DpxOnayAyari a;
        a.metin = ad;
        a.maddeler =
            QStringList{QStringLiteral("Müşteriler ve Tedarikçiler listesine \"müşteri\" olarak eklenir.")};
        evet =
            co_await dpxOnay(this, QStringLiteral("Yeni cari açılsın mı?"), QStringLiteral("Cariyi aç"), a);
    }
    if (!ben || !evet)
        co_return;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // The same typed name goes again under the same request id while its first try is open.
    Json govde{{"ad", ad.toStdString()}};
    CariKaydi::Gonderim gonderim = istemci.gonderim<DjCari>(
        [ad](const DijitalIstemci &c, QString kimlik) { return c.cariOlustur(ad, std::move(kimlik)); });
    yeniCari_->setMesgul(true);
    std::optional<DjCari> sonuc;
    QString hata;
    bool acik = false;
    try {
        sonuc = co_await cariAkisi_->yaz(govde, std::move(gonderim));
    } catch (const std::logic_error &e) {
        hata = QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        hata = djHataMetni(e);
    }
    if (!ben)
        co_return;
    yeniCari_->setMesgul(false);
    // Example: "Deniz" was left open and "Ege" is typed now. The flow first looks for "Deniz" and
    // finds it, so there is no result for "Ege"; "Deniz" is selected and the notice says that
    // "Ege" was not created.
    if (!sonuc && cariAkisi_->kayitBulundu() && cariAkisi_->sonuc()) {
        // The open one was found made: that account is chosen, the typed change not made too.
        const DjCari bulunan = *cariAkisi_->sonuc();
        cariAkisi_->sifirla();
        cariSecildi(bulunan);
        dpxBildirim(this, QStringLiteral("Önceki cari açılmıştı"),
                    {.alt = bulunan.ad + QStringLiteral(" seçildi; yeni ad ile cari açılmadı.")});
        co_return;
    }
    if (sonuc)
        cariAkisi_->sifirla();
    // Still open, also when a changed name waited for it: told as open, never as a failure.
    acik = cariAkisi_->asama() == YazmaAsamasi::belirsiz;
    // No exception and no result: the flow's own error is used, or a general text if it has none,
    // so the dialog is not left empty.
    if (!sonuc && hata.isEmpty())
        hata = cariAkisi_->hata() ? cariAkisi_->hata()->message() : ModulHatasi::kBeklenmeyen;
    if (sonuc) {
        cariSecildi(*sonuc);
        dpxBildirim(this, QStringLiteral("Cari açıldı"), {.alt = sonuc->ad});
        co_return;
    }
    if (acik)
        hata += QStringLiteral(
            "\n\"Yeni cari aç\" aynı adla yeniden denenirse aynı işlem numarasıyla gider; ikinci bir "
            "cari açılmaz.");
    co_await dpxHata(this, acik ? QStringLiteral("Cari açılışı belirsiz") : QStringLiteral("Cari açılamadı"),
                     hata);
}

// Validates, refuses a changed body while an earlier save is open, then sends through the flow and
// passes the outcome to sonucuUygula. A call while the window is busy or the band is querying the
// server is ignored, so a second press does not start a second save.
QCoro::Task<> DijitalMusteriFormu::kaydet() {
    if (!pencere_ || pencere_->mesgul() || kayit_->sorguluyor())
        co_return;
    const QPointer<DijitalMusteriFormu> ben(this);
    oku();
    const QList<std::pair<QString, QString>> hatalar = d_.hatalar();
    // Set before the emptiness test, so a corrected form also passes its empty list on and the
    // marks of the previous try do not linger.
    pencere_->alanHatalariAyarla(hatalar);
    if (!hatalar.isEmpty()) {
        // Only the first error decides on a dialog, and only for the account and the end date.
        // Other errors are left to the marks beside their fields.
        if (hatalar.first().first == u"cari_id")
            co_await dpxHata(this, QStringLiteral("Müşteri seçilmedi"),
                             QStringLiteral("Listeden bir cari seçin ya da yeni cari açın."));
        else if (hatalar.first().first == u"bitis_tarihi")
            co_await dpxHata(this, QStringLiteral("Geçersiz tarih"),
                             QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."));
        co_return;
    }
    const Json govde = d_.govde();
    // An open save may only be repeated unchanged. If a fee of 1500 was sent and the field now
    // says 1800, this stops here, because the first body may already be stored; the same body
    // passes and goes out again.
    if (belirsiz() && kayit_->govde() && *kayit_->govde() != govde) {
        co_await dpxHata(
            this, QStringLiteral("Önceki kayıt belirsiz"),
            QStringLiteral("Önceki kaydın sonucu belli değil. Değişiklik göndermeden önce \"Durumu "
                           "sorgula\" ile bakın ya da \"Tekrar dene\" ile aynı kaydı gönderin."));
        co_return;
    }
    mevcut_.reset();
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Kayit::Gonderim gonderim =
        istemci.gonderim<DjMusteriKayit>([govde](const DijitalIstemci &c, QString kimlik) {
            return c.musteriKaydet(govde, std::move(kimlik));
        });
    // Stored with the pending write: the read-back searches by this name, and a reopened form
    // shows it in the account field.
    const Json ek{{"cari_adi", d_.cari ? d_.cari->ad.toStdString() : std::string()}};
    Kayit *akis = kayit_;
    MusteriKaydi::Yazma yazma = [ben, akis, govde, gonderim, ek] {
        // Busy by now: the form draws itself so before the write goes.
        if (ben)
            ben->ciz();
        return akis->yaz(govde, gonderim, ek);
    };
    // The band's "Durumu sorgula" reads an open outcome back.
    MusteriKaydi::Ayar ayar{.akis = kayit_, .hemenOku = false, .reddet = kendiGosterir};
    QCoro::Task<MusteriKaydi::Sonuc> kayit =
        MusteriKaydi::kaydet(pencere_->durum(), std::move(yazma), std::move(ayar));
    const MusteriKaydi::Sonuc s = co_await std::move(kayit);
    // Nothing was sent or the form is gone, so there is no outcome to show.
    if (!ben || s.gonderilmedi)
        co_return;
    if (!s.durumHatasi.isEmpty()) {
        ciz();
        co_await dpxHata(this, QStringLiteral("Kaydedilemedi"), s.durumHatasi);
        co_return;
    }
    sonucuUygula(s.sonuc, s.hata);
}

// Common end of a save, whether it came from kaydet or from the band. The duplicate is tested
// first because it also carries a result and would otherwise be taken for success and close the
// window.
void DijitalMusteriFormu::sonucuUygula(const std::optional<DjMusteriKayit> &sonuc,
                                       const std::optional<DjHata> &hata) {
    if (sonuc && sonuc->zatenVar) {
        mevcut_ = sonuc;
        ciz();
        return;
    }
    // The stage is checked as well as the result, so a save that the flow counts as successful
    // closes the form even when no record was handed over.
    if (sonuc || kayit_->asama() == YazmaAsamasi::basarili) {
        // The planner's client lists follow the profiles.
        dijitalPlanMetaProvider(oturum_).yenile();
        const QString ad = d_.cari ? d_.cari->ad : QString();
        dpxBildirim(window(),
                    d_.yeniMi() ? QStringLiteral("Müşteri profili açıldı")
                                : QStringLiteral("Müşteri profili güncellendi"),
                    {.alt = ad});
        pencere_->bitir(true);
        return;
    }
    bant_->metniYenile();
    ciz();
    // An open outcome is already explained by the band, and without an error there is no refusal
    // to show. Only a definite error goes on to reddiGoster.
    if (belirsiz() || !hata)
        return;
    bant_->reddiGoster(*hata, hata->message());
}

// This and the next two methods expose the band's actions on the form; their outcome returns
// through sonucuUygula.
QCoro::Task<> DijitalMusteriFormu::durumuSor() {
    return bant_->durumuSor();
}

QCoro::Task<> DijitalMusteriFormu::kaydedildiSay() {
    return bant_->kaydedildiSay();
}

QCoro::Task<> DijitalMusteriFormu::tekrarDene() {
    return bant_->tekrarDene();
}

// Opens the window and waits for it to close. The result is true after a save or when the user
// chose to go to an existing profile, and false when the window was left without either.
QCoro::Task<bool> dijitalMusteriFormu(QWidget *baglam, Kapsayici &oturum,
                                      std::optional<DjMusteriDetay> mevcut, DjMusteriFormuAyari ayar) {
    const QPointer<QWidget> b(baglam);
    const QDateTime simdi = QDateTime::currentDateTime();
    DjMusteriFormuDurumu d =
        mevcut ? DjMusteriFormuDurumu::duzenlenen(*mevcut, simdi) : DjMusteriFormuDurumu::yeni(simdi);
    // Read before d is moved into the form, since the title below still needs it.
    const bool yeni = d.yeniMi();
    auto *govde = new DijitalMusteriFormu(oturum, std::move(d));
    auto *pencere = new DpxFormPenceresi({.baslik = yeni ? QStringLiteral("Yeni Dijital Müşteri")
                                                         : QStringLiteral("Müşteri Profilini Düzenle"),
                                          .govde = govde,
                                          .enFazlaGenislik = 720,
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    govde->pencereAyarla(pencere);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g = QPointer(govde)] {
        if (g)
            g->kaydet();
    });
    QObject::connect(govde, &DijitalMusteriFormu::mevcutAc, pencere, [p = QPointer(pencere)](qint64 id) {
        // The window has a single result value, so the id is packed into text: profile 42 gives
        // "mevcut:42", which the code after the wait unpacks.
        if (p)
            p->bitir(QString::fromLatin1(kMevcutOnEki) + QString::number(id));
    });
    // Called with the finished form before the window is opened, because the wait below does not
    // return until the window has closed.
    if (ayar.acildi)
        ayar.acildi(govde);
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere, ayar.pencere);
    // The type is tested first because a save ends with a bool. For "mevcut:42" the prefix's seven
    // characters are cut off and 42 remains; text that is not a number gives 0 and opens nothing.
    if (sonuc.typeId() == QMetaType::QString && sonuc.toString().startsWith(QLatin1String(kMevcutOnEki))) {
        const qint64 id = sonuc.toString().mid(int(qstrlen(kMevcutOnEki))).toLongLong();
        if (b && id > 0)
            co_await dijitalMusteriPenceresi(b, oturum, id);
        co_return true;
    }
    // A window closed without a result leaves an invalid variant, which counts as not saved.
    co_return sonuc.isValid() && sonuc.toBool();
}

// Loads the current details before the form opens, so the edit starts from the server's values. A
// failed load ends in a dialog and false, without a form.
QCoro::Task<bool> dijitalMusteriDuzenle(QWidget *baglam, Kapsayici &oturum, qint64 id) {
    const QPointer<QWidget> b(baglam);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum);
    QCoro::Task<DjYaniti<DjMusteriDetay>> gorev = djYanitiBekle(istemci.musteriDetay(id));
    DjYaniti<DjMusteriDetay> yanit = co_await std::move(gorev);
    // References into yanit, which lives as long as this coroutine, so m can be moved on at the
    // end without copying the details.
    auto &[m, hata] = yanit;
    // The calling widget may have been closed during the request; then neither the dialog nor the
    // form has a place to appear.
    if (!b)
        co_return false;
    if (!m) {
        co_await dpxHata(b, QStringLiteral("Profil açılamadı"), hata);
        co_return false;
    }
    co_return co_await dijitalMusteriFormu(b, oturum, std::move(m));
}

} // namespace tarvix
