/*
 * Exports a report as CSV from one button: fetches the file through the calendar client, asks
 * where to save it and writes it. kayitVar_ and indiriliyor_ decide how the button looks, and
 * guncelle() has to run after either changes. _indir() starts the coroutine indirIc, which holds
 * the widget through a QPointer and checks it again after the download and after the save
 * question. Success, cancel and failure all lower the flag and emit bitti(), as long as the button
 * still exists.
 */
#include "app/ekranlar/takvim/rapor/tk_csv_dugmesi.h"

#include "app/ekranlar/takvim/rapor/tk_rapor.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QSaveFile>

namespace tarvix {

namespace {

// One question shared by all the buttons of the program; while it is empty, yerSor falls back to
// the dialog.
KayitYeriSorusu &yerSorusu() {
    static KayitYeriSorusu soru;
    return soru;
}

// The dialog's empty path becomes nullopt. A question that was put in has its answer passed on
// unchanged, so the caller tests for an empty text as well.
std::optional<QString> yerSor(QWidget *baglam, const QString &ad) {
    if (const KayitYeriSorusu &s = yerSorusu())
        return s(baglam, ad);
    const QString yol = dpxCsvYoluSor(baglam, ad);
    return yol.isEmpty() ? std::nullopt : std::optional<QString>(yol);
}

} // namespace

TkCsvDugmesi::TkCsvDugmesi(Kapsayici &oturum, QString tur, QString taban,
                           std::function<TakvimIstemci::Suzgec()> suzgec, QWidget *ust)
    : QWidget(ust), oturum_(oturum), tur_(std::move(tur)), taban_(std::move(taban)),
      suzgec_(std::move(suzgec)) {
    setObjectName(QStringLiteral("tk-csv"));
    auto *d = dpxYatayDuzen(this);
    dugme_ = new TkYetkiliDugme(oturum, QStringLiteral("export"),
                                {.etiket = QStringLiteral("CSV indir"),
                                 .simge = Ikon{0xf6dd},
                                 .eylem =
                                     [this] {
                                         _indir();
                                     }},
                                this);
    d->addWidget(dugme_);
    guncelle();
}

DpxDugme *TkCsvDugmesi::dugme() const {
    return dugme_->dugme();
}

void TkCsvDugmesi::kayitVarAyarla(bool var) {
    if (kayitVar_ == var)
        return;
    kayitVar_ = var;
    guncelle();
}

// While a download runs the button is disabled with the waiting label but keeps its full opacity;
// it is dimmed only when idle without records.
void TkCsvDugmesi::guncelle() {
    DpxDugme *d = dugme();
    d->setEtiket(indiriliyor_ ? QStringLiteral("Hazırlanıyor…") : QStringLiteral("CSV indir"));
    d->setEnabled(kayitVar_ && !indiriliyor_);
    d->setIpucu(kayitVar_ ? QStringLiteral(
                                "Süzgeçlere uyan kayıtları CSV dosyası olarak kaydeder (en çok 5000 satır)")
                          : QStringLiteral("Dışa aktarılacak kayıt yok"));
    if (!kayitVar_ && !indiriliyor_) {
        auto *e = new QGraphicsOpacityEffect(d);
        e->setOpacity(0.55);
        // The widget takes ownership of the effect and deletes the one set before; setting nullptr
        // removes it.
        d->setGraphicsEffect(e);
    } else {
        d->setGraphicsEffect(nullptr);
    }
}

QString TkCsvDugmesi::_yedekAd(const QString &taban, const QDate &bugun) {
    // The empty server name forces the dated form, so the type does not matter: "hatirlaticilar"
    // on 5 January 2025 gives "hatirlaticilar_20250105.csv".
    return tkCsvOnerilenAd(QString(), QString(), taban, bugun);
}

void TkCsvDugmesi::yerSorusuAyarla(KayitYeriSorusu soru) {
    yerSorusu() = std::move(soru);
}

void TkCsvDugmesi::_indir() {
    if (indiriliyor_ || !kayitVar_)
        return;
    indirIc(this);
}

// Static, with the pointer held in the coroutine's frame, since the widget may be destroyed during
// a wait. What is needed after the first wait is copied out before it.
QCoro::Task<> TkCsvDugmesi::indirIc(QPointer<TkCsvDugmesi> ben) {
    ben->indiriliyor_ = true;
    ben->guncelle();
    const QString tur = ben->tur_;
    const QString taban = ben->taban_;
    TakvimIstemci::Suzgec suzgec = ben->suzgec_ ? ben->suzgec_() : TakvimIstemci::Suzgec{};
    TakvimIstemci &istemci = takvimIstemciProvider(ben->oturum_);
    std::optional<TkIndirme> indirme;
    QString hata;
    try {
        indirme = co_await istemci.disaAktarDosya(tur, std::move(suzgec));
    } catch (...) {
        // A catch block cannot contain co_await, so only the text is kept here and the error
        // window opens after the try.
        hata = tkHataMetni(std::current_exception());
    }
    if (!ben)
        co_return;
    // The flag is lowered before bitti(), so a listener already sees an idle button.
    const auto bitir = [&ben] {
        if (!ben)
            return;
        ben->indiriliyor_ = false;
        ben->guncelle();
        Q_EMIT ben->bitti();
    };
    if (!indirme) {
        bitir();
        const QString baslik = QStringLiteral("CSV indirilemedi");
        co_await dpxHata(ben, baslik, hata);
        co_return;
    }
    const QString ad = tkCsvOnerilenAd(indirme->dosyaAdi, tur, taban, QDate::currentDate());
    const std::optional<QString> secilen = yerSor(ben, ad);
    if (!ben)
        co_return;
    // Cancelling ends the run without any message.
    if (!secilen || secilen->isEmpty()) {
        bitir();
        co_return;
    }
    const QString yol = tkCsvYolu(*secilen);
    // QSaveFile writes to a temporary file and replaces the target only on commit(). A failed open
    // or a short write stops the chain before that, and a file already at the path stays as it
    // was.
    QSaveFile dosya(yol);
    const bool yazildi = dosya.open(QIODevice::WriteOnly) &&
                         dosya.write(indirme->baytlar) == indirme->baytlar.size() && dosya.commit();
    // Called before the messages, so the button is usable again while an error window is open.
    bitir();
    if (!yazildi) {
        const QString baslik = QStringLiteral("CSV kaydedilemedi");
        const QString detay = QStringLiteral("Dosya yazılamadı: ") + dosya.errorString();
        co_await dpxHata(ben, baslik, detay);
        co_return;
    }
    dpxBildirim(ben, QStringLiteral("Kaydedildi"), {.alt = yol});
    // Reaching the row limit is no failure: the file is already saved, and this second notice only
    // warns that it may be incomplete.
    if (indirme->sinirAsildi)
        dpxBildirim(ben, QStringLiteral("5000 satır sınırına ulaşıldı"),
                    {.alt = QStringLiteral("Dosya eksik olabilir; süzgeçleri daraltıp yeniden indirin."),
                     .hata = true});
}

} // namespace tarvix
