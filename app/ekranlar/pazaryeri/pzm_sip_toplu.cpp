/*
 * Carries out the tab's actions on the selected orders, the open order or a single row. An action
 * takes its rows from the controller, filters them by the edit right and by what each order
 * allows, tells the user what is refused or skipped, and hands the remaining numbers to a
 * replaceable tool that does the work. The constructor fills in the tools that were not given. The
 * actions are coroutines and the tab may close while one waits, so those that go on using the
 * object afterwards test a QPointer first. The CSV export of the filtered list also keeps a
 * progress text, which labels its button and holds off a second run.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_toplu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/tekrar_musteri.h"
#include "app/ekranlar/pazaryeri/pzm_etiket_bas.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/ekranlar/pazaryeri/pzm_sip_csv.h"
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sip_detay.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QFrame>
#include <QLabel>

namespace tarvix {

namespace {

// Only names the right in the refusal texts; the check itself reads siparisDuzenle from the
// controller.
const QString kYetki = QStringLiteral("orders.edit");

// The parameters are taken by value, so they live in the coroutine's frame while the dialog is
// open. If the widget is already gone, the task finishes without showing anything.
QCoro::Task<> hataGoster(QPointer<QWidget> baglam, QString baslik, QString metin) {
    if (baglam)
        co_await dpxHata(baglam, std::move(baslik), std::move(metin));
}

} // namespace

bool pzmAksiyonUygun(const PzmAksiyon &a) {
    // Only an action that was sent and is closed blocks its order.
    return a.acik || !a.gonderildi;
}

// The order of the tests decides which reason the user reads: what the marketplace supports comes
// before the user's right, and the size of the selection comes last. The limit is inclusive: with
// azami at 50, 50 orders pass and 51 are refused.
QString pzmTopluIslemeAlNedeni(const PzmEylemler &e, bool siparisDuzenle, qsizetype secili) {
    if (!e.islemeAl.destek)
        return e.islemeAl.neden;
    if (!e.topluIslemeAl)
        return QStringLiteral("Toplu İşleme Al bu pazaryerinde yok.");
    if (!siparisDuzenle)
        return PzmHata::yetkiMetni(kYetki);
    if (secili > e.azami)
        return QStringLiteral("Tek seferde en çok %1 sipariş.").arg(e.azami);
    return {};
}

// Looks only at the right. Whether the selected orders can take a label is decided in etiket, once
// the button is pressed.
QString pzmTopluEtiketNedeni(bool siparisDuzenle) {
    return siparisDuzenle ? QString() : PzmHata::yetkiMetni(kYetki);
}

// The member pointer picks the action to test, so the same filter serves İşleme Al and labels.
QList<QString> pzmUygunNolar(const QList<PzmSiparisSatiri> &satirlar, PzmAksiyon PzmAksiyonlar::*aksiyon) {
    QList<QString> l;
    for (const PzmSiparisSatiri &s : satirlar)
        if (pzmAksiyonUygun(s.aksiyonlar.*aksiyon))
            l << s.siparisNo;
    return l;
}

std::optional<PzmAksiyon> pzmAcikEtiketi(const QString &no, const QList<PzmSiparisSatiri> &satirlar,
                                         const PzmDetayPaketi *paket) {
    // The loop below has no break, which is how the last row with the number wins. The pointer
    // stays null when the order is not among the loaded rows.
    const PzmSiparisSatiri *satir = nullptr;
    for (const PzmSiparisSatiri &s : satirlar)
        if (s.siparisNo == no)
            satir = &s;
    // Only actions that were really sent become candidates; one that was not sent says nothing
    // about the order.
    QList<PzmAksiyon> adaylar;
    if (satir && satir->aksiyonlar.etiket.gonderildi)
        adaylar << satir->aksiyonlar.etiket;
    if (paket && paket->ek && paket->ek->aksiyonlar.etiket.gonderildi)
        adaylar << paket->ek->aksiyonlar.etiket;
    // A closed candidate beats an open one wherever it came from. If the row allows the label and
    // the extras refuse it, the refusal and its reason are returned.
    for (const PzmAksiyon &a : adaylar)
        if (!a.acik)
            return a;
    // Every candidate left at this point is open, so the first will do.
    if (!adaylar.isEmpty())
        return adaylar.first();
    // The detail's status is preferred, and the row's is used when the detail is missing or has
    // none.
    QString durum;
    if (paket && !paket->detay.satir.durum.isEmpty())
        durum = paket->detay.satir.durum;
    else if (satir)
        durum = satir->durum;
    if (durum.isEmpty())
        return std::nullopt;
    // gonderildi is set in both results, so pzmAksiyonUygun would follow acik alone and not treat
    // them as unsent.
    if (durum == u"iptal" || durum == u"iade")
        return PzmAksiyon{.acik = false,
                          .neden = QStringLiteral("İptal/iade siparişe etiket basılmaz."),
                          .gonderildi = true};
    return PzmAksiyon{.acik = true, .neden = {}, .gonderildi = true};
}

PzmSiparisToplu::PzmSiparisToplu(Kapsayici &oturum, PzmKanal kanal, PzmSiparislerDenetleyici &d,
                                 QWidget *baglam, PzmTopluAraclari araclar)
    : QObject(baglam), oturum_(oturum), kanal_(std::move(kanal)), d_(d), baglam_(baglam),
      a_(std::move(araclar)) {
    // The default tools hold this guarded pointer instead of this, so they can tell when the tab
    // is gone.
    QPointer<QWidget> b(baglam);
    // A tool passed in by the caller is kept; only empty ones get a default. The actions call the
    // tools without testing them, so each must be filled here.
    if (!a_.hata)
        a_.hata = [b](QString baslik, QString metin) {
            // The lambda is no coroutine itself. It hands its values to one that stores them in
            // its own frame, so nothing depends on the lambda's captures while the dialog waits.
            return hataGoster(b, std::move(baslik), std::move(metin));
        };
    if (!a_.bildir)
        a_.bildir = [b](QString m, QString alt, bool hata) {
            if (b)
                dpxBildirim(b, m, {.alt = alt, .hata = hata});
        };
    // The tools keep a plain pointer to the session, which must therefore outlive them.
    Kapsayici *o = &oturum_;
    if (!a_.islemeAl)
        a_.islemeAl = [b, o, kod = kanal_.kod](QList<QString> nolar, qint64 azami) {
            return pzmIslemeAl(b, *o, kod, std::move(nolar), azami);
        };
    if (!a_.etiketBas)
        a_.etiketBas = [b, o](PzmKanal k, QList<QString> nolar) {
            return pzmEtiketBas(b, *o, std::move(k), std::move(nolar));
        };
    if (!a_.csvKaydet)
        a_.csvKaydet = [b](QString metin, QString ad) {
            return pzmCsvKaydediciProvider()(b, metin, ad);
        };
    if (!a_.detay)
        a_.detay = [o, kod = kanal_.kod](QString no) -> std::optional<PzmDetayPaketi> {
            PzmDetaySaglayici &p = pzmDetayProvider(*o);
            const PzmSiparisAnahtari k{kod, no};
            // Asked first, so an order without an entry is answered with none and izle is not
            // called for it.
            if (!p.var(k))
                return std::nullopt;
            // The watch lives until the end of the call, and the value is copied into the result
            // before it goes.
            const auto izleme = p.izle(k);
            return izleme.durum().deger;
        };
    if (!a_.tekrarMusteri)
        a_.tekrarMusteri = [b, o, kod = kanal_.kod](QString no) {
            musteriGecmisiPenceresi(
                b, [istemci = pzmIstemciProvider(*o), kod, no] { return istemci.musteriGecmisi(kod, no); });
        };
}

// Builds a new frame without a parent on each call, and the caller must take it over. The count
// and the disabling reasons are worked out once, so the bar has to be built again when the
// selection changes.
QWidget *PzmSiparisToplu::topluCubuk() {
    ilerlemeAyarla(csvIlerleme_); // the CSV button's tooltip follows the selection
    const QList<QString> &secim = d_.secim();
    // The refresh above runs before this return, so clearing the selection also puts the button's
    // tooltip back.
    if (secim.isEmpty())
        return nullptr;
    const bool duzenle = d_.iz().siparisDuzenle;
    auto *kutu = new QFrame;
    kutu->setObjectName(QStringLiteral("pzm-toplu-cubuk"));
    const QColor yumusak =
        kanal_.tema.soft.isValid() ? kanal_.tema.soft : QColor::fromRgba(Tema::Palet::gri50);
    const QColor kenar =
        kanal_.tema.border.isValid() ? kanal_.tema.border : QColor::fromRgba(Tema::Palet::gri200);
    // The id selector keeps the background and border on the frame itself; without it the widgets
    // inside would inherit them.
    kutu->setStyleSheet(
        QStringLiteral("#pzm-toplu-cubuk{background:%1;border:1px solid %2;border-radius:10px;}")
            .arg(yumusak.name(), kenar.name()));
    auto *d = new SarmaliDuzen(10, 6, false, kutu);
    d->setContentsMargins(12, 8, 12, 8);
    d->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *sayi = dpxDuzEtiket(QString::number(secim.size()) + QStringLiteral(" seçili"));
    sayi->setObjectName(QStringLiteral("pzm-toplu-sayi"));
    pzmYaziStili(sayi, QStringLiteral("font-weight:800;"));
    d->addWidget(sayi);
    // The bar belongs to whoever placed it and may outlive this object, so the buttons test the
    // pointer before they act.
    QPointer<PzmSiparisToplu> ben(this);
    // Counts the whole selection, so orders that would be filtered out later still count towards
    // the limit.
    const QString islemeNeden = pzmTopluIslemeAlNedeni(kanal_.eylemler, duzenle, secim.size());
    // The button gets either a callback or a reason, never both: a non-empty reason goes with an
    // empty function.
    DpxDugme *isle = pzmDugme(QStringLiteral("İşleme Al"), Ikon{0xf04b},
                              islemeNeden.isEmpty() ? std::function<void()>([ben] {
                                  if (ben)
                                      ben->topluIslemeAl();
                              })
                                                    : std::function<void()>(),
                              islemeNeden);
    isle->setBirincil(true);
    isle->setObjectName(QStringLiteral("pzm-toplu-isle"));
    d->addWidget(isle);
    const QString etiketNeden = pzmTopluEtiketNedeni(duzenle);
    DpxDugme *etiket = pzmDugme(QStringLiteral("Etiket (Ctrl+P)"), Ikon{0xf02a},
                                etiketNeden.isEmpty() ? std::function<void()>([ben] {
                                    if (ben)
                                        ben->etiket();
                                })
                                                      : std::function<void()>(),
                                etiketNeden);
    etiket->setObjectName(QStringLiteral("pzm-toplu-etiket"));
    d->addWidget(etiket);
    // The export changes no order, so it does not depend on the edit right.
    DpxDugme *csvD = pzmDugme(QStringLiteral("CSV"), Ikon{0xf019}, [ben] {
        if (ben)
            ben->csv();
    });
    csvD->setObjectName(QStringLiteral("pzm-toplu-csv"));
    d->addWidget(csvD);
    auto *temizle = new DpxBaglanti(QStringLiteral("Seçimi temizle (Esc)"), [ben] {
        if (ben)
            ben->d_.tumunuSec(false);
    });
    temizle->setObjectName(QStringLiteral("pzm-toplu-temizle"));
    d->addWidget(temizle);
    return kutu;
}

DpxDugme *PzmSiparisToplu::csvDugmesi() {
    QPointer<PzmSiparisToplu> ben(this);
    auto *b = new DpxDugme({.etiket = QStringLiteral("CSV"),
                            .simge = Ikon{0xf019},
                            .eylem =
                                [ben] {
                                    if (ben)
                                        ben->csv();
                                },
                            .ic = {10, 5, 10, 5}});
    b->setObjectName(QStringLiteral("pzm-csv"));
    // Only the latest button is remembered and updated. The QPointer becomes null when that button
    // is destroyed, and ilerlemeAyarla then skips it.
    csvDugme_ = b;
    // A button created in the middle of an export takes on the current progress at once.
    ilerlemeAyarla(csvIlerleme_);
    return b;
}

void PzmSiparisToplu::ilerlemeAyarla(const QString &metin) {
    // Compared before the assignment, since the argument may be csvIlerleme_ itself, as when a
    // caller only wants the button refreshed. Such a call finds no change and sends no signal, so
    // a bar rebuilt on the signal does not set off another round.
    const bool degisti = metin != csvIlerleme_;
    csvIlerleme_ = metin;
    if (csvDugme_) {
        csvDugme_->setEtiket(metin.isEmpty() ? QStringLiteral("CSV") : metin);
        csvDugme_->setMesgul(false);
        csvDugme_->setSimge(metin.isEmpty() ? Ikon{0xf019} : Ikon{0xf110});
        // Follows the loaded rows, not the selection: with nothing loaded there is nothing to
        // export.
        csvDugme_->setEnabled(!d_.satirlar().isEmpty());
        csvDugme_->setToolTip(d_.secim().isEmpty() ? QStringLiteral("Süzgeçteki tüm siparişler (en çok 3000)")
                                                   : QStringLiteral("Seçili siparişler"));
    }
    if (degisti)
        Q_EMIT csvIlerlemeDegisti();
}

QCoro::Task<> PzmSiparisToplu::islemeAl(QList<QString> nolar) {
    QPointer<PzmSiparisToplu> ben(this);
    auto gorev = a_.islemeAl(std::move(nolar), kanal_.eylemler.azami);
    const std::optional<PzmIslemeAlSonucu> sonuc = co_await std::move(gorev);
    // Without a result the selection stays untouched. The pointer is tested first because the tab
    // may have closed during the wait.
    if (!ben || !sonuc)
        co_return;
    // Only the processed orders leave the selection; the others stay for another try.
    for (const QString &no : sonuc->islenen)
        if (ben->d_.seciliMi(no))
            ben->d_.secimDegis(no);
}

QCoro::Task<> PzmSiparisToplu::topluIslemeAl() {
    QPointer<PzmSiparisToplu> ben(this);
    // The eligible numbers are picked from this list when the action starts, so later changes to
    // the selection do not alter what is sent.
    const QList<PzmSiparisSatiri> secili = d_.seciliSatirlar();
    const QList<QString> uygun = pzmUygunNolar(secili, &PzmAksiyonlar::islemeAl);
    // Stops here so that the flow is never started with an empty list.
    if (uygun.isEmpty()) {
        auto g = a_.hata(QStringLiteral("İşleme alınacak sipariş yok"),
                         QStringLiteral("Seçili siparişlerin hiçbiri \"Yeni\" durumunda değil."));
        co_await std::move(g);
        co_return;
    }
    // With five selected and three eligible, the user is told that two do not qualify, and the
    // three go on without a question.
    if (const qsizetype k = secili.size() - uygun.size(); k > 0)
        a_.bildir(QString::number(k) + QStringLiteral(" sipariş uygun değil"),
                  QStringLiteral("Yalnız \"Yeni\" durumundakiler gönderilir."), false);
    auto g = islemeAl(uygun);
    co_await std::move(g);
}

QCoro::Task<> PzmSiparisToplu::tekIslemeAl(QString no) {
    const PzmSiparisSatiri *s = d_.satir(no);
    // The action is copied out of the row, so the pointer is not needed after the wait. An order
    // that is not loaded is judged by a default-constructed action.
    const PzmAksiyon a = s ? s->aksiyonlar.islemeAl : PzmAksiyon{};
    const bool duzenle = d_.iz().siparisDuzenle;
    if (!duzenle || !pzmAksiyonUygun(a)) {
        // A missing right is named before the order's own reason, and the general sentence is used
        // only when the order gives none.
        const QString metin = !duzenle             ? PzmHata::yetkiMetni(kYetki)
                              : !a.neden.isEmpty() ? a.neden
                                                   : QStringLiteral("Sipariş \"Yeni\" durumunda değil.");
        auto g = a_.hata(QStringLiteral("Bu sipariş işleme alınamaz"), metin);
        co_await std::move(g);
        co_return;
    }
    // Goes through the same path as the bulk action, so if this order happens to be selected it
    // leaves the selection once processed.
    auto g = islemeAl({no});
    co_await std::move(g);
}

// The selection takes precedence; the open order counts only while nothing is selected. With
// neither, the user gets a hint instead of an error dialog.
QCoro::Task<> PzmSiparisToplu::etiket() {
    if (!d_.iz().siparisDuzenle) {
        auto g = a_.hata(QStringLiteral("Etiket basma yetkiniz yok"), PzmHata::yetkiMetni(kYetki));
        co_await std::move(g);
        co_return;
    }
    // A copy, because the branch for the open order may swap it for another variant while kanal_
    // must stay as it is for later actions.
    PzmKanal kanal = kanal_;
    QList<QString> nolar;
    if (d_.secim().isEmpty()) {
        if (!d_.acik()) {
            a_.bildir(QStringLiteral("Etiket için sipariş seçin"),
                      QStringLiteral("Satırları Boşluk ile seçin ya da bir sipariş açın."), false);
            co_return;
        }
        const QString no = *d_.acik();
        // Only what is already in the cache is used, so pressing the key never waits for the
        // detail to load.
        const std::optional<PzmDetayPaketi> paket = a_.detay(no);
        const std::optional<PzmAksiyon> karar = pzmAcikEtiketi(no, d_.satirlar(), paket ? &*paket : nullptr);
        // Nothing known is not a refusal: the user is asked to try again, and no label is started
        // on a guess.
        if (!karar) {
            a_.bildir(QStringLiteral("Sipariş bilgisi henüz yüklenmedi"),
                      QStringLiteral("Biraz sonra yeniden deneyin."), true);
            co_return;
        }
        if (!karar->acik) {
            auto g = a_.hata(QStringLiteral("Bu siparişe etiket basılamaz"),
                             karar->neden.isEmpty() ? QStringLiteral("Sipariş etiket basmaya uygun değil.")
                                                    : karar->neden);
            co_await std::move(g);
            co_return;
        }
        // Applies only when the detail is loaded but has no extras. An order whose detail is not
        // cached keeps the tab's own channel.
        if (paket && !paket->ek)
            kanal = pzmKargoEtiketliKanal(kanal);
        nolar = {no};
    } else {
        const QList<PzmSiparisSatiri> secili = d_.seciliSatirlar();
        nolar = pzmUygunNolar(secili, &PzmAksiyonlar::etiket);
        if (nolar.isEmpty()) {
            QString neden;
            // One reason is enough for the dialog, so the first non-empty one in row order is
            // shown even if the orders differ.
            for (const PzmSiparisSatiri &s : secili)
                if (neden.isEmpty() && !s.aksiyonlar.etiket.neden.isEmpty())
                    neden = s.aksiyonlar.etiket.neden;
            auto g = a_.hata(QStringLiteral("Etiket basılacak sipariş yok"),
                             QStringLiteral("Seçili siparişlerin hiçbirine etiket basılamaz") +
                                 (neden.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + neden));
            co_await std::move(g);
            co_return;
        }
        // Four selected with one cancelled gives a note about one skipped order, and three numbers
        // go to the label flow.
        if (const qsizetype k = secili.size() - nolar.size(); k > 0)
            a_.bildir(QString::number(k) + QStringLiteral(" sipariş atlandı"),
                      QStringLiteral("Etiket basılamayan siparişler (ör. iptal) gönderilmez."), false);
    }
    auto g = a_.etiketBas(std::move(kanal), std::move(nolar));
    co_await std::move(g);
}

// Works on the given row alone: neither the selection nor the cached detail is consulted, and the
// channel is passed on unchanged.
QCoro::Task<> PzmSiparisToplu::tekEtiket(QString no) {
    const PzmSiparisSatiri *s = d_.satir(no);
    const PzmAksiyon a = s ? s->aksiyonlar.etiket : PzmAksiyon{};
    const bool duzenle = d_.iz().siparisDuzenle;
    if (!duzenle || !pzmAksiyonUygun(a)) {
        const QString metin = !duzenle             ? PzmHata::yetkiMetni(kYetki)
                              : !a.neden.isEmpty() ? a.neden
                                                   : QStringLiteral("Sipariş etiket basmaya uygun değil.");
        auto g = a_.hata(QStringLiteral("Bu siparişe etiket basılamaz"), metin);
        co_await std::move(g);
        co_return;
    }
    auto g = a_.etiketBas(kanal_, {no});
    co_await std::move(g);
}

QCoro::Task<> PzmSiparisToplu::csv() {
    // A non-empty text means the filtered list is still being read, so another press ends quietly.
    // An export of the selection never sets the text.
    if (!csvIlerleme_.isEmpty())
        co_return;
    QPointer<PzmSiparisToplu> ben(this);
    QList<PzmSiparisSatiri> satirlar;
    if (!d_.secim().isEmpty()) {
        satirlar = d_.seciliSatirlar();
    } else {
        // Set before the first wait, so the test above holds from the very start of the run.
        ilerlemeAyarla(QStringLiteral("CSV hazırlanıyor…"));
        // These copies keep every page on the same filter and day even if the user changes the
        // filter meanwhile, and let the reads go on without touching this object, which may
        // disappear.
        const PzmIstemci istemci = pzmIstemciProvider(oturum_);
        const QString kanal = d_.kanal();
        const PzmSiparisSorgusu sorgu = d_.sorgu();
        const QDate bugun = d_.bugun();
        const PzmBekleme bekle = a_.bekle;
        for (int sayfa = 1;; ++sayfa) {
            std::optional<PzmSiparisListesi> liste;
            // C++ does not allow co_await inside a catch block, so the error is kept here and its
            // dialog is shown after the block.
            std::exception_ptr hata;
            try {
                // Captures by value, because the repeating reader may call it more than once and
                // after a pause.
                std::function<QCoro::Task<PzmSiparisListesi>()> oku = [istemci, kanal, sorgu, sayfa, bugun] {
                    return istemci.siparisler(kanal, sorgu, sayfa, bugun);
                };
                auto gorev = pzmOkumaTekrarli<PzmSiparisListesi>(std::move(oku), bekle);
                PzmSiparisListesi l = co_await std::move(gorev);
                liste = std::move(l);
            } catch (...) {
                hata = std::current_exception();
            }
            // The tab closed meanwhile: the export ends without a word.
            if (!ben)
                co_return;
            if (!liste) {
                // Cleared before the dialog, so the button is back to normal while the message is
                // still open.
                ben->ilerlemeAyarla({});
                auto g = ben->a_.hata(QStringLiteral("CSV hazırlanamadı"), pzmHataMetni(hata));
                co_await std::move(g);
                co_return;
            }
            satirlar << liste->satirlar;
            // After 200 of 1450 orders the button reads "CSV 200 / 1450".
            ben->ilerlemeAyarla(QStringLiteral("CSV %1 / %2").arg(satirlar.size()).arg(liste->toplam));
            // The empty page is a stop of its own: if the server kept announcing more without
            // sending rows, the count would never grow and the loop would not end.
            if (!liste->dahaVar || liste->satirlar.isEmpty() || satirlar.size() >= kCsvSiniri)
                break;
        }
        // The last page can overshoot the limit: 2950 rows plus a page of 100 make 3050, which is
        // cut to 3000.
        if (satirlar.size() > kCsvSiniri)
            satirlar.resize(kCsvSiniri);
        ben->ilerlemeAyarla({});
    }
    // The columns and the profit right are read now, after the download, so the file follows what
    // the table shows at this moment. ben is still valid: the selection path has not waited, and
    // the loop tested it after each page.
    const QString metin = pzmSiparisCsv(satirlar, ben->d_.sutunlar(), ben->d_.karGor(), ben->d_.simdi());
    auto g = ben->a_.csvKaydet(metin, pzmSiparisCsvAdi(ben->kanal_.kod, ben->d_.bugun()));
    co_await std::move(g);
}

void PzmSiparisToplu::tekrarMusteri(const QString &no) {
    a_.tekrarMusteri(no);
}

} // namespace tarvix
