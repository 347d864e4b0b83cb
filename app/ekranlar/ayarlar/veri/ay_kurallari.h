#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;

namespace tarvix {

struct AyFirmaGorunumu;

// A new request id of a settings write: "ay-", the time in base 36, "-" and 12 random characters.
QString ayIstekKimligi();

// A Turkish phone number as it is shown and typed: "+90 5XX XXX XX XX", whatever prefix ("0",
// "90", "+90") or spacing it came with; at most 10 digits after the country code; empty when it
// holds no digit.
QString ayTelefonBicimle(const QString &metin);

// Keeps a line edit's text formatted by ayTelefonBicimle on every edit the user makes (typing and
// pasting), with the cursor at the end.
class AyTelefonBicimleyici : public QObject {
    Q_OBJECT
public:
    explicit AyTelefonBicimleyici(QLineEdit *girdi);
};

// A user status as people read it: "Aktif", "Pasif", "Askıda"; "—" for none; any other unchanged.
QString ayDurumEtiketi(const QString &durum);

// A finding of a check: the field it concerns ("logo" for the logo) and the text to show there.
struct AyBulgu {
    QString alan;
    QString mesaj;
};

// The first finding of the company form's values (the 21 keys) and the logo address to send, or
// none: the name, the e-mail fields, the KEP address, every field's length, then the address.
std::optional<AyBulgu> ayFirmaDogrula(const QHash<QString, QString> &degerler, const QString &logoUrl);

// Whether a logo address may be handed to the server, which downloads it: http or https, a host,
// no user part. Empty: nothing to check.
std::optional<QString> ayLogoUrlHatasi(const QString &logoUrl);

// The first reason a local logo file is refused by the company's logo rule, or none.
std::optional<QString> ayLogoDosyaHatasi(const QString &ad, qint64 boyut, const AyFirmaGorunumu &gorunum);

// The reason a read logo file is refused for its bytes, or none: they must be a picture of a type
// the rule allows, whatever the name says ("sahte.png" holding text is refused here, before the
// server sees it).
std::optional<QString> ayLogoIcerikHatasi(QByteArrayView bayt, const AyFirmaGorunumu &gorunum);

// The content type the logo's file part is sent with, by its extension.
QByteArray ayLogoIcerikTuru(const QString &dosyaAdi);

} // namespace tarvix
