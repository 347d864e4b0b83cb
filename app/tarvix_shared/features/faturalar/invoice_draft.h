#pragma once

// What the issuing screen exchanges with the server: the draft it sends for the preview and, with
// the accepted preview's token, for the issue; the server's preview of that draft; the issue's
// answer. Plain values, built once.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tarvix {

struct InvoiceLineInput {
    QString name{};
    double qty = 0;
    QString unit{};
    double unitPrice = 0;
    double vatRate = 0;

    // {"name", "qty", "unit", "unitPrice", "vatRate"}; the numbers always as JSON decimals.
    Json toJson() const;
    bool operator==(const InvoiceLineInput &) const = default;
};

struct InvoiceDraft {
    QString taxId{}, title{}, taxOffice{}, city{}, district{}, address{}, email{}, phone{};
    QString invoiceDate{}; // YYYY-MM-DD
    QString note{};
    QList<InvoiceLineInput> lines{};

    // The ten texts, then "lines"; "preview_token" last, only when a token is given.
    Json toJson(const std::optional<QString> &previewToken = std::nullopt) const;
    bool operator==(const InvoiceDraft &) const = default;
};

// A preview the client cannot read: a text key holding something else than a text or null.
class InvoicePreviewOkunamadi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InvoicePreviewLine {
    QString name{};
    double qty = 0;
    QString unit{};
    double unitPrice = 0;
    double vatRate = 0;
    double inclTotal = 0;

    // Throws InvoicePreviewOkunamadi for a "name" or "unit" that is neither text nor null.
    static InvoicePreviewLine fromJson(const Json &map);
};

struct InvoicePreview {
    QString tur{}, taxId{}, title{}, invoiceDate{};
    QList<InvoicePreviewLine> lines{};
    double taxExcludedAmount = 0, taxAmount = 0, payableAmount = 0;
    QString previewToken{};

    // Throws InvoicePreviewOkunamadi when a text key or the lines hold the wrong kind of value.
    static InvoicePreview fromJson(const Json &map);
    // The lines add up to the payable amount within 0.05; with no lines the payable must be 0.
    bool kalemToplamiTutuyor() const;
};

struct InvoiceIssueResult {
    QString uuid{}, invoiceNumber{}, tur{};
    static InvoiceIssueResult fromJson(const Json &map);
};

} // namespace tarvix
