#pragma once

// A Turkish IBAN with valid check digits, for the stand-in's generated accounts and staff.
#include <QString>

namespace tarvix::demo {

// Of the bank's five-digit code and an account number.
inline QString trIban(int bankaKodu, quint64 hesapNo) {
    // BBAN: five-digit bank code, the reserve digit 0, sixteen account digits.
    const QString bban = QStringLiteral("%1").arg(bankaKodu, 5, 10, QChar(u'0')) + u'0' +
                         QStringLiteral("%1").arg(hesapNo, 16, 10, QChar(u'0'));
    // "TR00" moved to the end, letters as numbers (T = 29, R = 27), remainder by 97.
    const QString dizi = bban + QStringLiteral("292700");
    int kalan = 0;
    for (const QChar c : dizi)
        kalan = (kalan * 10 + c.digitValue()) % 97;
    return QStringLiteral("TR%1").arg(98 - kalan, 2, 10, QChar(u'0')) + bban;
}

} // namespace tarvix::demo
