/*
 * Turns one expense row into a question, a write and a notice. Deleting and taking back a payment
 * word their own questions and then share one helper, which passes a writer factory and a small
 * body to the common row flow. The document is a plain download that is then opened or saved.
 * Marking as paid has a form body of its own: it keeps account, day and method as members, redraws
 * from them when the options or the writer change, and builds the request from them at saving. The
 * chosen account may stay 0, so it has to be read through hesap(), which puts the default in its
 * place.
 */
#include "app/ekranlar/finans/masraf/masraf_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/fin_dosya.h"
#include "app/ekranlar/finans/fin_hesap_yeri.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/fin_satir_yazimi.h"
#include "app/ekranlar/finans/fin_yazma_penceresi.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

const QString kBekliyor = QStringLiteral("Bu masraf için sonucu belirsiz bir işlem var; liste yenilendi.");
const QString kBelirsizEk = QStringLiteral(" Liste yenilendi: işlemin yapılıp yapılmadığına bakın; yeniden "
                                           "denerseniz aynı işlem olarak gönderilir.");

// Joins what is there, so an empty part leaves no stray separator: "Kira" and "Mayıs" give "Kira ·
// Mayıs", "Kira" alone stays "Kira", and with both empty the title is "Masraf".
QString kalemVeAciklama(const MasrafSatiri &m) {
    QStringList l;
    if (!m.kalemAdi.isEmpty())
        l << m.kalemAdi;
    if (!m.aciklama.isEmpty())
        l << m.aciklama;
    return masrafIfBos(l.join(QStringLiteral(" · ")));
}

// A row write on the flow after its question: the marker around it, the notice or the error.
QCoro::Task<bool> satirYaz(QWidget *baglam, Kapsayici &oturum, MasrafSatiri m, MasrafYazici::Tur tur,
                           SatirEylemiAyari ayar) {
    QPointer<Kapsayici> kap(&oturum);
    QPointer<QWidget> ekran = baglam;
    // The id is copied out so that the factory below holds a number and not the row, which ends
    // with this coroutine.
    const qint64 id = m.id;
    std::function<FinYazici<MasrafYazmaSonucu> *()> yap = [kap, ekran, tur,
                                                           id]() -> FinYazici<MasrafYazmaSonucu> * {
        return new MasrafYazici(*kap, tur, id, ekran);
    };
    // The same id names the expense in the body and, as text, the row action in ayar.anahtar.
    Json govde{{"masraf_id", m.id}};
    ayar.anahtar = QString::number(m.id);
    ayar.belirsizEk = kBelirsizEk;
    co_return co_await finSatirEylemi<MasrafYazmaSonucu>(baglam, std::move(yap), std::move(govde),
                                                         std::move(ayar), kBekliyor);
}

} // namespace

// Trimming serves the test alone: "  " gives "Masraf", while " Kira " comes back with its spaces.
QString masrafIfBos(const QString &metin) {
    return metin.trimmed().isEmpty() ? QStringLiteral("Masraf") : metin;
}

// A paid row with the account "Kasa" and a document gives three lines, an unpaid one without a
// document just the last. That last line has no condition, so the list is never empty.
QStringList masrafSilMaddeleri(const MasrafSatiri &m) {
    QStringList l;
    if (m.odendi() && !m.hesapAdi.isEmpty())
        l << QStringLiteral("«") + m.hesapAdi + QStringLiteral("» hesabındaki ödeme çıkışı da silinir.");
    if (m.belgeVar)
        l << QStringLiteral("Ekli belge de kaldırılır.");
    l << QStringLiteral("Bu işlem geri alınamaz.");
    return l;
}

QCoro::Task<bool> masrafSil(QWidget *baglam, Kapsayici &oturum, MasrafSatiri m,
                            std::function<void(bool)> isaret) {
    // Question and settings are filled while m is still whole; the row is moved away in the last
    // statement, so anything that reads it has to stand before that.
    DpxOnayAyari soru{.metin = crTarih(m.masrafTarihi) + QStringLiteral(" · ") + crPara(m.tutar) +
                               (m.kalemAdi.isEmpty() ? QString() : QStringLiteral(" · ") + m.kalemAdi),
                      .maddeler = masrafSilMaddeleri(m),
                      .tehlike = true};
    SatirEylemiAyari ayar{.isaret = std::move(isaret),
                          .soruBasligi = QStringLiteral("Masraf silinsin mi?"),
                          .soruDugmesi = QStringLiteral("Evet, sil"),
                          .soru = std::move(soru),
                          .basarili = QStringLiteral("Masraf silindi"),
                          .hataBasligi = QStringLiteral("Masraf silinemedi")};
    co_return co_await satirYaz(baglam, oturum, std::move(m), MasrafYazici::Tur::sil, std::move(ayar));
}

// Works like masrafSil() with another writer kind and other texts; the outcome is again what
// satirYaz() returns.
QCoro::Task<bool> masrafOdenmedi(QWidget *baglam, Kapsayici &oturum, MasrafSatiri m,
                                 std::function<void(bool)> isaret) {
    DpxOnayAyari soru{.metin = crPara(m.tutar) + QStringLiteral(" · ") + masrafIfBos(m.kalemAdi),
                      .maddeler = {QStringLiteral("Masraf \"Ödenecek\" durumuna döner.")},
                      .tehlike = true};
    // The movement line needs an account name to speak of; a row without one keeps just the line
    // about the status.
    if (!m.hesapAdi.isEmpty())
        soru.maddeler << QStringLiteral("«") + m.hesapAdi +
                             QStringLiteral("» hesabındaki ödeme çıkışı silinir (bakiye geri artar).");
    SatirEylemiAyari ayar{.isaret = std::move(isaret),
                          .soruBasligi = QStringLiteral("Ödeme geri alınsın mı?"),
                          .soruDugmesi = QStringLiteral("Geri al"),
                          .soru = std::move(soru),
                          .basarili = QStringLiteral("Ödeme geri alındı"),
                          .hataBasligi = QStringLiteral("Ödeme geri alınamadı")};
    co_return co_await satirYaz(baglam, oturum, std::move(m), MasrafYazici::Tur::odenmedi, std::move(ayar));
}

QCoro::Task<> masrafBelgeAc(QWidget *baglam, Kapsayici &oturum, MasrafSatiri m, bool kaydet) {
    // The download can outlast the screen, so the widget is held by a guarded pointer and tested
    // before anything is shown.
    QPointer<QWidget> ekran = baglam;
    MasrafIstemci *c = &masrafIstemciProvider(oturum);
    // The answer arrives as a value or an error in one object. C++ allows no co_await inside a
    // catch handler, and the failure branch below awaits the error window.
    QCoro::Task<IstekYaniti<FinDosya>> gorev = yanitiBekle(c->belge(m.id));
    IstekYaniti<FinDosya> yanit = co_await std::move(gorev);
    std::optional<FinDosya> &dosya = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    // With the screen gone there is nothing to show the document or the error on, so the result is
    // dropped.
    if (!ekran)
        co_return;
    if (!dosya) {
        const QString baslik = QStringLiteral("Belge alınamadı");
        const QString metin = finHataMetni(hata);
        co_await dpxHata(ekran, baslik, metin);
        co_return;
    }
    // Expense 42 gives "masraf-42". Saving adds an extension made from the content type; opening
    // passes the bare name.
    const QString ad = QStringLiteral("masraf-%1").arg(m.id);
    if (kaydet) {
        // The suggestion is made in a statement of its own because the next line moves the file
        // away; inside one call the order of the two arguments would be open.
        const QString oneri = ad + finUzanti(dosya->icerikTuru);
        co_await finDosyaKaydet(ekran, oturum, std::move(*dosya), oneri);
    } else {
        co_await finDosyaAc(ekran, oturum, std::move(*dosya), ad);
    }
}

// ---- The payment window ----

struct MasrafOdendiPenceresi::Izleme {
    // Held for the life of the window: hesap(), kirli() and yenile() read the options from here at
    // each call and keep no copy.
    MasrafSecenekSaglayici::Izleme secenek;
};

// The base is initialized first, so satir.id is read before satir_ takes the row over. From then
// on the parameter is spent, which is why yontem_ reads satir_; that works because satir_ is
// declared before it.
MasrafOdendiPenceresi::MasrafOdendiPenceresi(Kapsayici &oturum, MasrafSatiri satir, QWidget *ust)
    : FinYazmaGovdesi(new MasrafYazici(oturum, MasrafYazici::Tur::odendi, satir.id),
                      {.onceki = QStringLiteral("Daha önce gönderilen bir ödemenin sonucu bilinmiyor."),
                       .bekliyor = QStringLiteral("Önceki ödemenin sonucu belirsiz: önce onu sonuçlandırın "
                                                  "(kaydedilmiş ya da aynı işlemle yeniden gönder).")},
                      12, ust),
      oturum_(oturum), satir_(std::move(satir)),
      izleme_(std::make_unique<Izleme>(Izleme{masrafSecenekProvider(oturum).izle(0)})),
      yontem_(satir_.odemeYontemi), tarih_(finBugun()) {
    setObjectName(QStringLiteral("masrafOdendiPenceresi"));
    // A write the last window left open goes again as it was: its account, day and method.
    if (const std::optional<Json> g = yazici_->acikGovde()) {
        secilen_ = crI(azAlan(*g, "hesap_id"));
        // A day that cannot be read leaves today's date from the initializer in place.
        if (const std::optional<QDate> t = finGunOku(crS(azAlan(*g, "odeme_tarihi"))))
            tarih_ = *t;
        // Taken without a test, unlike the day: govde() leaves the key out when no method was
        // chosen, and the row's own method must not slip into such a write.
        yontem_ = crS(azAlan(*g, "odeme_yontemi"));
    }
    // The starting values are noted after an open write was restored, so a window that resumes one
    // does not count as changed until the user alters something.
    ilkSecilen_ = secilen_;
    ilkTarih_ = tarih_;
    ilkYontem_ = yontem_;

    auto *ozet = new QWidget(this);
    ozet->setObjectName(QStringLiteral("ozet"));
    ozet->setAttribute(Qt::WA_StyledBackground);
    // The rule is bound to the object name; without the selector the labels inside would get the
    // border too.
    ozet->setStyleSheet(QStringLiteral("#ozet{background:%1;border:1px solid %2;border-radius:8px;}")
                            .arg(Tema::stilRengi(gri50), Tema::stilRengi(gri200)));
    auto *od = dpxYatayDuzen(ozet, -1, {12, 10, 12, 10});
    auto *sol = new QVBoxLayout;
    QLabel *baslik = dpxPikselEtiketi(kalemVeAciklama(satir_), 13, QFont::Bold, gri900, ozet);
    baslik->setWordWrap(true);
    sol->addWidget(baslik);
    sol->addWidget(dpxPikselEtiketi(crTarih(satir_.masrafTarihi) +
                                        (satir_.vadeTarihi.isEmpty()
                                             ? QString()
                                             : QStringLiteral(" · vade ") + crTarih(satir_.vadeTarihi)),
                                    11, QFont::Normal, gri500, ozet));
    od->addLayout(sol, 1);
    od->addWidget(dpxPikselEtiketi(crPara(satir_.tutar), 18, QFont::Bold, gri900, ozet));
    kok_->addWidget(ozet);

    // An empty place at first; yenile() puts the fields or a state card into it.
    alanYeri_ = new FinHesapYeri(
        {.yetki = QStringLiteral("Kasa/banka hesabına işlem yetkiniz yok. Ödemeyi işaretlemek için \"Nakit "
                                 "ekleme\" izni gerekir.")},
        12, this);
    kok_->addWidget(alanYeri_);
    bantKoy();
    hataNotuKoy();
    // Two sources trigger a redraw: the options, which bring accounts and balances, and the
    // writer, whose uncertain state changes the balance text in the note.
    connect(&izleme_->secenek.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    connect(yazici_, &FinYaziciTemeli::degisti, this, [this] { yenile(); });
    bandiCiz();
    // The first draw has to come after alanYeri_ exists, and it is needed because options that are
    // already loaded may send no further signal.
    yenile();
}

// Defined here because the header just declares Izleme, and unique_ptr needs the complete type to
// delete it.
MasrafOdendiPenceresi::~MasrafOdendiPenceresi() = default;

// With a default of 7, an untouched window gives 7 and a choice of 3 gives 3. Until the options
// are in, an untouched window gives 0, which kaydet() refuses.
qint64 MasrafOdendiPenceresi::hesap() const {
    if (secilen_ > 0)
        return secilen_;
    const std::optional<MasrafFormSecenekleri> &s = izleme_->secenek.durum().deger;
    return s ? s->varsayilanHesap() : 0;
}

// Removes the account error under its body key and in hesapHatasi_, then redraws, since the effect
// note names the chosen account.
void MasrafOdendiPenceresi::hesapSec(qint64 id) {
    secilen_ = id;
    hataKaldir(QStringLiteral("hesap_id"));
    hesapHatasi_.clear();
    yenile();
}

Json MasrafOdendiPenceresi::govde() const {
    // The default account is sent as an explicit id, so the request does not depend on what the
    // server takes as default. The method is added just when one is chosen.
    Json g{{"hesap_id", hesap()}, {"odeme_tarihi", crGun(tarih_).toStdString()}};
    if (!yontem_.isEmpty())
        g["odeme_yontemi"] = yontem_.toStdString();
    return g;
}

void MasrafOdendiPenceresi::alanlariKaydet() {
    // The account field is built anew as the options arrive: the error is kept here and drawn
    // on whichever field stands.
    pencere->alanKaydet(QStringLiteral("hesap_id"), this, [this](const std::optional<QString> &h) {
        // No value means that the error was lifted; it becomes the empty text that yenile() reads
        // as no error.
        hesapHatasi_ = h.value_or(QString());
        yenile();
    });
}

void MasrafOdendiPenceresi::pencereyeKoy(DpxFormPenceresi *cerceve) {
    FinYazmaGovdesi::pencereyeKoy(cerceve);
    finOdagiIceAl(this, cerceve);
}

bool MasrafOdendiPenceresi::kirli() const {
    // The default account chosen by hand is no change.
    const std::optional<MasrafFormSecenekleri> &s = izleme_->secenek.durum().deger;
    const qint64 varsayilan = s ? s->varsayilanHesap() : 0;
    // With a default of 7, a window opened on 0 and then set to 7 compares 7 with 7 and is
    // unchanged; set to 9 it is changed.
    const auto etkin = [varsayilan](qint64 secilen) {
        return secilen > 0 ? secilen : varsayilan;
    };
    return etkin(secilen_) != etkin(ilkSecilen_) || tarih_ != ilkTarih_ || yontem_ != ilkYontem_;
}

void MasrafOdendiPenceresi::yenile() {
    const auto &durum = izleme_->secenek.durum();
    const std::optional<MasrafFormSecenekleri> &s = durum.deger;
    const qint64 secili = hesap();
    const QString hal = finHesapHali(s, durum.hata);
    // The last argument spells out what the fields were built for, such as "alanlar:7:3" for
    // account 7 among 3 accounts. The fields are built anew just when goster() returns true;
    // otherwise the standing ones are kept and updated below.
    if (alanYeri_->goster(hal, durum.hata,
                          QStringLiteral("alanlar:%1:%2").arg(secili).arg(s ? s->hesaplar.size() : 0))) {
        auto *l = alanYeri_->layout();
        auto *secici = new DpxSecici<qint64>(secili, finHesapOgeleri(s->hesaplar, secili),
                                             [this](const qint64 &id) { hesapSec(id); });
        secici->setObjectName(QStringLiteral("hesap"));
        hesapAlani_ = new DpxAlan(QStringLiteral("Ödeme Hesabı"), true, secici);
        l->addWidget(hesapAlani_);
        auto *satir = new QWidget(alanYeri_);
        auto *sd = dpxYatayDuzen(satir, 12);
        auto *tarih = finGunKutusu(tarih_, QStringLiteral("Tarih seçin"), [this] { yenile(); });
        tarih->setObjectName(QStringLiteral("odemeTarihi"));
        sd->addWidget(new DpxAlan(QStringLiteral("Ödeme Tarihi"), false, tarih), 1);
        // The empty code comes first and stands for no method, the case in which govde() omits the
        // key.
        QList<DpxSecenek<QString>> yontemler{{QString(), QStringLiteral("Seçilmedi")}};
        for (const auto &[kod, etiket] : s->odemeYontemleri)
            yontemler.append({kod, etiket});
        // Stored without a redraw, because no other field and no note depends on the method.
        auto *yontem = new DpxSecici<QString>(yontem_, yontemler, [this](const QString &y) { yontem_ = y; });
        yontem->setObjectName(QStringLiteral("yontem"));
        sd->addWidget(new DpxAlan(QStringLiteral("Ödeme Yöntemi"), false, yontem), 1);
        l->addWidget(satir);
        etkiNotu_ = new FinNot(QString(), FinNotTuru::bilgi, {}, {}, alanYeri_);
        etkiNotu_->setObjectName(QStringLiteral("etki"));
        l->addWidget(etkiNotu_);
    } else if (!hal.isEmpty()) {
        // A state card has taken the place of the fields, so both pointers are dropped before the
        // lines below could use them.
        hesapAlani_ = nullptr;
        etkiNotu_ = nullptr;
    }
    // Set on each pass, since a field that was just built knows nothing of an error kept from
    // before.
    if (hesapAlani_)
        hesapAlani_->hataAyarla(hesapHatasi_.isEmpty() ? std::nullopt : std::optional(hesapHatasi_));
    if (etkiNotu_ && s) {
        // Stays as it is when no listed account matches secili, for instance when that is 0.
        QString metin = QStringLiteral("Hesap seçildiğinde bu tutar o hesaptan ÇIKIŞ olarak yazılır.");
        for (const FinHesapSecenegi &h : s->hesaplar)
            if (h.id == secili) {
                // With a known balance of 1.000 and an amount of 250 the note goes on from 1.000
                // to 750; an account without a balance shows the movement alone.
                metin = QStringLiteral("«") + h.ad + QStringLiteral("» hesabından ") + crPara(satir_.tutar) +
                        QStringLiteral(" ÇIKIŞ yazılır");
                // The options reload with the list: after an open payment the balance read may
                // already hold it, so no balance "after" it is shown then.
                if (h.bakiye && yazici_->belirsiz())
                    metin += QStringLiteral(". ") + finBelirsizBakiyeMetni(*h.bakiye);
                else if (h.bakiye)
                    metin += QStringLiteral(" (bakiye ") + crPara(*h.bakiye) + QStringLiteral(" → ") +
                             crPara(*h.bakiye - satir_.tutar) + u')';
                metin += u'.';
            }
        etkiNotu_->ayarla(metin, FinNotTuru::bilgi);
    }
}

QCoro::Task<> MasrafOdendiPenceresi::kaydet() {
    if (mesgul())
        co_return;
    // Checked before the body is built, so no request leaves with account 0; the message goes to
    // the account field.
    if (hesap() < 1) {
        hesapHatasi_ = QStringLiteral("Ödeme hesabı seçin (zorunlu).");
        yenile();
        co_return;
    }
    Json g = govde();
    co_await gonder(std::move(g));
}

void MasrafOdendiPenceresi::hatalariTemizle() {
    FinYazmaGovdesi::hatalariTemizle();
    // This text is kept outside the base class, so the base's clearing does not reach it.
    hesapHatasi_.clear();
}

void MasrafOdendiPenceresi::reddiGoster(const FinHata &h) {
    FinYazmaGovdesi::reddiGoster(h);
    // Inside an editor window the error comes through the callback of alanlariKaydet(). Without
    // one it is picked out of the refusal here, and the next yenile() draws it.
    if (!pencere)
        for (const auto &[k, v] : h.hatalar())
            if (k == u"hesap_id")
                hesapHatasi_ = v;
}

QCoro::Task<bool> masrafOdendiPenceresi(QWidget *baglam, Kapsayici &oturum, MasrafSatiri satir) {
    const std::function<QString(const MasrafYazmaSonucu &)> metin =
        finMesajYoksa<MasrafYazmaSonucu>(QStringLiteral("Masraf ödendi olarak işaretlendi"));
    auto *govde = new MasrafOdendiPenceresi(oturum, std::move(satir));
    const QString baslik = QStringLiteral("Ödendi olarak işaretle");
    co_return co_await finGovdeyiKaydet(baglam, govde, baslik, 520, baslik, metin);
}

} // namespace tarvix
