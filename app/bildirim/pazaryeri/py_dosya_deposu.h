#pragma once

#include "app/bildirim/pazaryeri/py_tercih.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QFuture>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;

// "pazaryeri_bildirim.json" in the application-data folder: each user's alert preferences
// ("tercihler", by user id) and the watermark traces ("izler", by "user:company"). Keys it does
// not know are carried along. One per process: the file is read once, after which the content in
// memory is the truth; every change rewrites the whole file, through a temporary file renamed
// over the old one, so a crash leaves the old file or the new one and never half of it. Writes
// asked for while one runs fold into one more write of the latest content.
// The file as read off the UI thread: its content (none when missing or unreadable) and why not.
struct PyDosyaOkumasi {
    std::optional<Json> icerik;
    QString hata;
};

class PyDosyaDeposu : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kDosyaAdi = "pazaryeri_bildirim.json";

    explicit PyDosyaDeposu(Kapsayici &kapsayici);
    explicit PyDosyaDeposu(QString yol, QObject *ust = nullptr);

    const QString &yol() const { return yol_; }

    QCoro::Task<PyTercih> tercih(qint64 kullaniciId);
    QCoro::Task<> tercihYaz(qint64 kullaniciId, PyTercih tercih);
    QCoro::Task<std::optional<PyIz>> iz(qint64 kullaniciId, qint64 firmaId);
    QCoro::Task<> izYaz(qint64 kullaniciId, qint64 firmaId, PyIz iz);

    // The content in memory; none before the first read.
    const std::optional<Json> &icerik() const { return icerik_; }
    // Whole writes of the file so far.
    int yazimSayisi() const { return yazimSayisi_; }

    // The file's text for this content, "surum" 1 included.
    static QByteArray kodla(Json icerik);

Q_SIGNALS:
    void okumaBitti();
    // A write of the file failed: the preferences in memory went back to the last ones on disk
    // (the watermarks stay, so nothing already shown is shown again in this run).
    void tercihYazilamadi();

private:
    enum class Okuma { yok, suruyor, bitti };

    QCoro::Task<> oku();
    QCoro::Task<> kaydet();
    Json &alt(const char *anahtar);

    QString yol_;
    std::optional<Json> icerik_;
    Okuma okuma_ = Okuma::yok;
    QFuture<PyDosyaOkumasi> okumaIsi_;
    bool yaziliyor_ = false;
    bool kirli_ = false;
    // The preferences as the file last held them (read or written).
    Json yazilanTercihler_ = Json::object();
    int yazimSayisi_ = 0;
};

PyDosyaDeposu &pyDosyaDeposuProvider(Kapsayici &kapsayici);

} // namespace tarvix
