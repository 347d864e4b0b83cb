/*
 * Carries the reads and writes of the outside-access pages. DisSayfa::yukle fetches the page's one
 * document, keeps it in veri_ and has ciz rebuild the content through icerik; calistir sends a
 * write through disSatirYaz and, when it succeeds, starts yukle again. Writes that must not double
 * go through disZarfYaz instead, under a request id. Failures mostly travel as values inside the
 * answer, so that a coroutine can first check whether its page still exists and only then look at
 * them.
 */
#include "app/ekranlar/ayarlar/ekran/dis_erisim_ortak.h"

#include "app/ekranlar/ortak/satir_eylemi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_durum_alani.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_renk.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

const ModulHataKurallari &DisHata::kurallar() {
    return AzIstemci::kurallar();
}

// A module failure keeps its text and kind; anything else becomes a record with an empty text and
// the unknown kind.
DisHata DisHata::den(const std::exception &hata) {
    if (const auto *m = dynamic_cast<const ModulHatasi *>(&hata))
        return DisHata(*m);
    return DisHata(ModulHatasi(QString(), std::nullopt, ApiErrorKind::unknown));
}

QCoro::Task<Json> disZarfGonder(ModulAktarim aktarim, QString yol, Json govde, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    // The failure is carried out of the handler and thrown again as DisHata below. Only
    // ModulHatasi is converted; other exceptions leave the coroutine unchanged. The throw always
    // finds a value, since the try either returns or fills this.
    std::optional<ModulHatasi> hata;
    try {
        Json zarf = co_await aktarim.zarf(std::move(istek));
        co_return zarf;
    } catch (const ModulHatasi &h) {
        hata = h;
    }
    throw DisHata(std::move(*hata));
}

// Builds the page without starting a read: yukleniyor_ begins as true and stays so until a call of
// yukle finishes.
DisSayfa::DisSayfa(Kapsayici &oturum, Ayar ayar, QString yol, QWidget *ust)
    : AyarlarIskelet(oturum, std::move(ayar), ust), oturum_(oturum), yol_(std::move(yol)) {
    alan_ = new DpxDurumAlani(
        [this]() -> QWidget * {
            // ciz reports content as present without a document only after a refusal, so a missing
            // veri_ here means the no-permission card. After a refused reload the old document is
            // still there and is shown instead.
            if (!veri_)
                return ayYetkisizKart(hata_.value_or(ModulHatasi::kYetkiYok));
            return icerik(*veri_);
        },
        [this] { yukle(); });
    govdeAyarla(alan_);
}

DisSayfa::~DisSayfa() = default;

void DisSayfa::ciz() {
    mesgulAyarla(yukleniyor_ && veri_);
    // A failed reload over a shown document keeps it; its error is not shown.
    const bool icerikVar = veri_.has_value() || yetkisiz_;
    alan_->ayarla(icerikVar ? std::nullopt : hata_, icerikVar);
    Q_EMIT degisti();
}

QCoro::Task<> DisSayfa::yukle() {
    // The page can be destroyed during the await; no member may be touched after it until ben has
    // been tested.
    QPointer<DisSayfa> ben(this);
    yukleniyor_ = true;
    hata_.reset();
    mesgulAyarla(veri_.has_value());
    // Only a page without a document goes back to the waiting state; otherwise the old content
    // stays visible under the busy mark.
    if (!veri_)
        alan_->ayarla(std::nullopt, false);
    QCoro::Task<DisYanit> gorev = disOku(oturum_, yol_);
    DisYanit okuma = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (okuma.deger) {
        veri_ = std::move(okuma.deger);
        yetkisiz_ = false;
    } else {
        hata_ = disHataMetni(okuma.hata);
        try {
            // An exception_ptr reveals its type only by being thrown again. This counts on the
            // answer holding a failure whenever it holds no value, as rethrowing a null pointer is
            // undefined.
            std::rethrow_exception(okuma.hata);
        } catch (const ApiException &h) {
            yetkisiz_ = h.kod() == 403;
        } catch (...) {
            yetkisiz_ = false;
        }
    }
    // Cleared before ciz, which derives the busy mark from it.
    yukleniyor_ = false;
    ciz();
}

QCoro::Task<DisYanit> disOku(Kapsayici &oturum, QString yol, QList<std::pair<QString, QString>> sorgu) {
    return yanitiBekle(oturum.al<AzIstemci>().get(std::move(yol), std::move(sorgu)));
}

QCoro::Task<DisYanit> disZarfYaz(Kapsayici &oturum, QString yol, Json govde, QString kimlik) {
    return yanitiBekle(
        disZarfGonder(oturum.al<AzIstemci>().aktarim(), std::move(yol), std::move(govde), std::move(kimlik)));
}

namespace {

// Translates the client's answer into the row action's reply. On failure only the text is set and
// sonuc keeps its default; a success without a message gives an empty one.
QCoro::Task<SatirYaniti> disGonder(AzIstemci *istemci, QString yol, Json govde) {
    QCoro::Task<IstekYaniti<QString>> gorev = yanitiBekle(istemci->post(std::move(yol), std::move(govde)));
    IstekYaniti<QString> yanit = co_await std::move(gorev);
    SatirYaniti y;
    if (yanit.hata) {
        y.hata = disHataMetni(yanit.hata);
        co_return y;
    }
    y.sonuc = SatirSonucu::kaydedildi;
    y.mesaj = std::move(yanit.deger).value_or(QString());
    co_return y;
}

} // namespace

QCoro::Task<DisYazim> disSatirYaz(DisSatirSayfasi sayfa, Kapsayici &oturum, std::optional<qint64> satir,
                                  QString yol, Json govde, QString hataBasligi) {
    // Only a write with a row is held back while that row is busy; writes without a row have no
    // such guard.
    if (satir && sayfa.mesgul->contains(*satir))
        co_return DisYazim::yapilmadi;
    QPointer<QWidget> ben(sayfa.sayfa);
    AzIstemci *istemci = &oturum.al<AzIstemci>();
    SatirEylemiAyari ayar{.anahtar = satir ? QString::number(*satir) : QString(),
                          .gonder = [istemci, yol, govde] { return disGonder(istemci, yol, govde); },
                          .hataBasligi = std::move(hataBasligi)};
    // The busy set belongs to the page and is reached through a raw pointer, so ben is tested
    // before it. The redraw comes after the set has changed, or it would show the old state.
    if (satir)
        ayar.isaret = [ben, sayfa, id = *satir](bool mesgul) {
            if (!ben)
                return;
            if (mesgul)
                sayfa.mesgul->insert(id);
            else
                sayfa.mesgul->remove(id);
            sayfa.ciz();
        };
    const SatirSonucu s = co_await satirEylemi(sayfa.sayfa, std::move(ayar));
    // Tells a closed page apart from a failure, so the caller knows that it must not touch the
    // page any more.
    if (!ben)
        co_return DisYazim::gitti;
    co_return s == SatirSonucu::kaydedildi ? DisYazim::tamam : DisYazim::basarisiz;
}

QCoro::Task<bool> DisSayfa::calistir(QString yol, Json govde, QString hataBasligi,
                                     std::optional<qint64> satir) {
    QCoro::Task<DisYazim> gorev =
        disSatirYaz({this, &mesgul_,
                     [this] {
                         ciz();
                     }},
                    oturum_, satir, std::move(yol), std::move(govde), std::move(hataBasligi));
    const DisYazim sonuc = co_await std::move(gorev);
    // A page that has gone is among the results that leave here, so the members are used below
    // only while the page exists.
    if (sonuc != DisYazim::tamam)
        co_return false;
    // Not awaited: true means the write succeeded, while the new document may still be on its way.
    yukle();
    co_return true;
}

QCoro::Task<bool> DisSayfa::sor(QString baslik, QString dugme, DpxOnayAyari ayar) {
    if (onay_) {
        // The local copy keeps the callable, and whatever it captured, alive until its answer
        // comes, even if onay_ is replaced meanwhile.
        const DisOnay onay = onay_;
        const bool t = co_await onay(this, std::move(baslik), std::move(dugme), std::move(ayar));
        co_return t;
    }
    const bool t = co_await dpxOnay(this, std::move(baslik), std::move(dugme), std::move(ayar));
    co_return t;
}

QCoro::Task<std::optional<QString>> DisSayfa::metinSor(QString baslik, QString ipucu, DpxSorAyari ayar) {
    // A replacement prompt receives only the title and the hint; ayar reaches the real dialog
    // alone.
    if (sor_) {
        const DisSor s = sor_;
        std::optional<QString> y = co_await s(this, std::move(baslik), std::move(ipucu));
        co_return y;
    }
    std::optional<QString> y = co_await dpxSor(this, std::move(baslik), std::move(ipucu), std::move(ayar));
    co_return y;
}

namespace dis {

// Returns a pointer into liste, valid only while that list lives unchanged. The first match wins;
// anything that is not an array gives nullptr.
const Json *kayitBul(const Json &liste, qint64 id) {
    if (liste.is_array())
        for (const Json &k : liste)
            if (azI(azAlan(k, "id")) == id)
                return &k;
    return nullptr;
}

DpxParca donen() {
    return ayDonenDaire();
}

DpxYaziStili soluk(qreal boyut, int satir) {
    return {.boyut = boyut, .renk = QColor::fromRgba(Tema::Palet::gri500), .enFazlaSatir = satir};
}

DpxYaziStili mono() {
    return {.mono = true};
}

QWidget *kart(Ikon simge, const QString &baslik, QWidget *govde, QWidget *sag) {
    return new DpxKart(new DpxKartBasligi(simge, DpxRenk(DpxRenk::mavi).koyu(), baslik, QString(), sag),
                       govde);
}

QLabel *metin(const QString &m, bool mono, bool secilebilir) {
    auto *l = new QLabel(m);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    l->setTextFormat(Qt::PlainText);
    // Monospaced text stays on its own lines, unwrapped. The style hint below lets Qt pick another
    // monospaced font where this one is not installed.
    l->setWordWrap(!mono);
    if (mono) {
        QFont f(QStringLiteral("Consolas"));
        f.setStyleHint(QFont::Monospace);
        l->setFont(f);
    }
    if (secilebilir)
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return l;
}

QWidget *bos(Ikon simge, const QString &metin) {
    return new DpxBos(simge, metin);
}

void kopyala(const QString &metin) {
    if (QClipboard *p = QApplication::clipboard())
        p->setText(metin);
}

std::shared_ptr<BekleyenYazmalar> bekleyenler(Kapsayici &oturum) {
    return oturumunBekleyenYazmalari(oturum, QStringLiteral("ayarlar"));
}

} // namespace dis

} // namespace tarvix
