#pragma once

// What the user does with a fetched document: save it where they choose, open it in this
// computer's application for it, or print it; and the two dialogs around every fetch, the wait
// with its cancel button and the error with its ways out. Screens never touch files or the
// printers themselves.

#include "app/ekranlar/fatura/fat_belge_deposu.h"
#include "app/tarvix_shared/core/api/http_iptal.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class FatPencereKabugu;

// The computer's side of the document actions, one for the process. Each member may be replaced
// (tests answer the save dialog and the questions themselves).
struct FatKabuk {
    explicit FatKabuk(Kapsayici &) : FatKabuk() {}
    FatKabuk();

    // The save dialog for a suggested name: the extension after its last "." becomes the dialog's
    // only file type and its default suffix. The chosen path, or none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget *ust, QString onerilen, QString uzanti)> yolSor;
    // The chosen path lacked the extension and the path with it exists: may it be replaced?
    std::function<QCoro::Task<bool>(QWidget *ust, QString yol)> uzerineYazilsinMi;
    // Writes the bytes over the path, flushed; throws std::runtime_error with the reason.
    std::function<void(const QString &yol, const QByteArray &baytlar)> dosyaYaz;
    // Hands the file to this computer's application for it; whether that was accepted.
    std::function<bool(const QString &yol)> ac;
    // The folder picker: the chosen folder, or none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget *ust, QString baslik)> klasorSor;
    // Prints the file on the default printer: the job's number, 0 when no job was made.
    std::function<QCoro::Task<int>(QString yol, QString belgeAdi)> yazdir;

    // The path to write to: the dialog's choice, the extension appended when it lacks it (after
    // asking when that name exists), or none.
    QCoro::Task<std::optional<QString>> kaydetYeri(QWidget *ust, QString onerilen) const;
};

FatKabuk &fatKabukProvider(Kapsayici &kapsayici);

// The wait dialog of one job: modal, "İptal" (focused) throws the switch and closes it at once;
// Esc and a click outside are refused. Closes itself when the job ends.
class FatBeklemePenceresi {
public:
    static std::shared_ptr<FatBeklemePenceresi> ac(QWidget *baglam, const QString &baslik,
                                                   std::shared_ptr<HttpIptal> iptal);
    void kapat();
    bool acik() const { return static_cast<bool>(kabuk_); }

private:
    QPointer<QWidget> kabuk_;
};

// Runs the job under the wait dialog. Nothing (std::nullopt) when the user cancelled, whatever the
// job ended with; otherwise its value, or its error thrown on. The call lasts until the job ended.
template <typename T>
QCoro::Task<std::optional<T>>
fatBekle(QWidget *baglam, std::function<QCoro::Task<T>(std::shared_ptr<HttpIptal>)> is, QString baslik) {
    const std::shared_ptr<HttpIptal> iptal = HttpIptal::yeni();
    const std::shared_ptr<FatBeklemePenceresi> pencere = FatBeklemePenceresi::ac(baglam, baslik, iptal);
    std::optional<T> deger;
    std::exception_ptr hata;
    try {
        deger.emplace(co_await is(iptal));
    } catch (...) {
        hata = std::current_exception();
    }
    pencere->kapat();
    if (iptal->iptalEdildi())
        co_return std::nullopt;
    if (hata)
        std::rethrow_exception(hata);
    co_return deger;
}

// The error of a fetch: a format to get instead ("pdf", "xml" …), "_webde", "_ayarlar", or none.
QCoro::Task<std::optional<QString>> fatBelgeHatasi(QWidget *baglam, std::exception_ptr hata);

// Saves the document under its offered name (fatBelgeAdi of the id without one). True when saved.
QCoro::Task<bool> fatBelgeKaydet(QWidget *baglam, Kapsayici &kapsayici, FatBelge belge);
QCoro::Task<bool> fatBaytKaydet(QWidget *baglam, Kapsayici &kapsayici, QByteArray baytlar, QString ad);
// Opens the document outside (a save-only one is saved instead).
QCoro::Task<> fatBelgeDisaridaAc(QWidget *baglam, Kapsayici &kapsayici, FatBelge belge);
// Prints a PDF on the default printer; when no job could be made it opens the file instead.
QCoro::Task<> fatBelgeYazdir(QWidget *baglam, Kapsayici &kapsayici, FatBelge belge);

// One document action of an invoice screen.
struct FatBelgeIstegi {
    qint64 id = 0;
    QString faturaNo{};
    QString anahtar{}; // the invoice's documents key
    QString format{};  // "pdf", "xml", "ubl", "html", "csv"
    QString yol{};     // "ac" opens, "yazdir" prints, anything else saves
};

// Gets the document (the one the screen holds for the format, given by elde; else the cached copy;
// else fetched under the wait dialog), answers a failure with the error dialog's ways out (another
// format, the web panel, the e-invoice settings), then opens, prints or saves it. A fetched PDF is
// handed to pdfAlindi. Ends quietly when the user cancels or baglam goes; the callbacks are called
// only while baglam lives.
QCoro::Task<> fatBelgeIsle(QPointer<QWidget> baglam, Kapsayici &oturum, FatBelgeIstegi istek,
                           std::function<std::optional<FatBelge>(const QString &format)> elde,
                           std::function<void(const FatBelge &)> pdfAlindi);

// A path on disk holding the document: its cached copy while it exists, else a fresh copy in the
// company's folder named by fatBelgeAdi (the extension from the format, never from the reply).
// Throws when the copy cannot be written.
QString fatDiskYolu(Kapsayici &kapsayici, const FatBelge &belge);

} // namespace tarvix
