#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_yerel_depo.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace tarvix {

// The till's files: "<klasor>/<ad>.json", the folder private to this user (0700) and every
// file readable by this user only (0600). A file is replaced as a whole (written beside it,
// flushed, then renamed over it), so a crash at any moment leaves the old or the new content.
// Writes of one name run one after another in call order, and a read of a name waits for the
// write of it in progress; different names do not wait for each other.
class KasaDosyaDepo final : public KasaYerelDepo {
public:
    explicit KasaDosyaDepo(QString klasor);
    ~KasaDosyaDepo() override;

    // The store on the till folder of this user's data folder, never a shared one.
    static std::unique_ptr<KasaDosyaDepo> varsayilan();
    static QString varsayilanKlasor();

    QCoro::Task<KasaOkuma> okuma(QString ad) override;
    QCoro::Task<bool> yaz(QString ad, Json veri, bool buyuk = false) override;
    QCoro::Task<KasaOkuma> okumaParcali(QString ad, std::string dizi, std::function<void(Json &&)> oge,
                                        QThreadPool *havuz) override;
    // uret runs as the background job that writes the file, straight into it.
    QCoro::Task<> yazParcali(QString ad, std::function<bool(const ParcaYazici &)> uret) override;

    const QString &klasor() const { return klasor_; }
    // The file of a name; empty for a name that could leave the folder.
    QString yol(const QString &ad) const;

    // The object as the file's text; none when it cannot be encoded.
    static std::optional<QByteArray> kodla(const Json &veri);
    // The blocking step of a write: the whole text to the file, atomically. False on failure.
    static bool dosyayaYaz(const QString &yol, const QByteArray &metin);

private:
    struct Durum;
    QString klasor_;
    std::shared_ptr<Durum> durum_;

    // Either the text (a small object, encoded already) or what writes it; true when the file was
    // written.
    static QCoro::Task<bool> yazZinciri(std::shared_ptr<Durum> durum, QString ad, QString yol,
                                        std::function<bool(const ParcaYazici &)> uret,
                                        std::optional<QByteArray> metin);
    // Waits for the write of the name in progress; false when the file is not there or not ours.
    QCoro::Task<KasaOkuma::Durum> okumayaHazirla(QString ad, QString hedef);
};

} // namespace tarvix
