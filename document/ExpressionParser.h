#pragma once

#include "Expression.h"

#include <QStringView>

#include <vector>

// Reads one expression into a tree: tokens, then recursive descent over the
// nine levels of operators, from OR (loosest) down to `^` (tightest). The
// first reading error stops it and is kept with its place.
class ExpressionParser {
public:
    explicit ExpressionParser(QStringView source);

    // Fills `tree` with the nodes and the root, or with the error.
    void parse(Expression::Tree& tree);

    // Deeper trees are refused, so that reading and evaluating them never
    // runs out of stack.
    static constexpr int kMaxDepth = 500;

private:
    enum class Token : quint8 {
        End,
        Number,
        Text,
        Name,
        Mod,
        Not,
        And,
        Or,
        Caret,
        Star,
        Slash,
        Plus,
        Minus,
        Ampersand,
        Equal,
        NotEqual,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        OpenParen,
        CloseParen,
        OpenBracket,
        CloseBracket,
        Comma,
        Unknown,
        Unclosed,
    };

    void next();
    bool fail(int offset, const QString& reason);
    bool failHere();
    int add(ExpressionNode node, int depth);
    int binary(ExpressionNode::Operator op, int offset, int left, int right);

    int parseOr();
    int parseAnd();
    int parseNot();
    int parseComparison();
    int parseJoin();
    int parseAdditive();
    int parseMultiplicative();
    int parseUnary();
    int parsePower();
    int parsePrimary();
    bool expect(Token token, const char* shown);

    QStringView m_source;
    // The current token.
    Token m_token = Token::End;
    int m_offset = 0; // where it starts
    int m_end = 0;    // where it ends
    QString m_text;   // a name as written, or a text literal's value
    int m_nesting = 0;
    std::vector<ExpressionNode> m_nodes;
    std::vector<int> m_depth;
    bool m_failed = false;
    ExpressionError m_error;
};
