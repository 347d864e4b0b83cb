#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

// Tells a barcode reader from a person by how a text field fills: a reader types like a keyboard,
// but its keys come less than 40 ms apart. Times are milliseconds of a steady clock.
class OkuyucuHizi {
public:
    static constexpr std::chrono::milliseconds kHizliAralik{40};
    static constexpr int kHizliTus = 3;     // fast changes in a row
    static constexpr int kEnAzKarakter = 4; // and at least this long a text

    // The field holds metin since an: true while a reader is filling it. The first change is
    // never a fast one.
    bool degisti(const QString &metin, qint64 an);

private:
    std::optional<qint64> sonDegisim_;
    int hizliTus_ = 0;
};

// The text with the blanks and tabs at its ends taken off: a reader's other white space is part
// of what it read.
QString taramaKirp(const QString &metin);

// A scan field's input without its widget, for every station that takes codes from a barcode
// reader: the field's text, the reader detector, the code read once a reader that sends no Enter
// has stopped for 250 ms, and Enter. A reader that ends its code with CR LF presses Enter twice in
// a row; the second press, on the field just emptied, is not the user's.
class TaramaGirdisi : public QObject {
    Q_OBJECT
public:
    using Saat = std::function<qint64()>;
    using Temizleyici = std::function<QString(const QString &)>;

    static constexpr std::chrono::milliseconds kOtoOkuma{250};

    explicit TaramaGirdisi(QObject *ust = nullptr);

    // Milliseconds of a steady clock; tests put their own.
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }
    // What Enter takes of the text; taramaKirp unless given.
    void temizleyiciAyarla(Temizleyici temizleyici) { temizleyici_ = std::move(temizleyici); }

    const QString &metin() const { return metin_; }
    // The owner's change of the text (emptied once a code is taken, given back for a retry),
    // which is nobody typing.
    void metinAyarla(const QString &metin) { metin_ = metin; }
    bool otoOkumaBekliyor() const { return otoOkuma_.isActive(); }

    // The user or a reader changed the field's text.
    void degisti(const QString &metin);
    void enter();

Q_SIGNALS:
    // A code: what Enter took of the text, or the text as it stood when a reader stopped.
    void okundu(const QString &kod);
    // Enter on an empty field, unless it is the second half of a reader's CR LF.
    void bosEnter();

private:
    qint64 simdi() const { return saat_(); }

    Saat saat_;
    Temizleyici temizleyici_;
    QString metin_;
    OkuyucuHizi hiz_;
    QTimer otoOkuma_;
    QString otoOkunan_;
    std::optional<qint64> sonOkumaEnteri_;
};

} // namespace tarvix
